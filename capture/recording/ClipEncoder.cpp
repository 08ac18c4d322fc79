/*
 * One worker thread drains two queues under one mutex and one condition variable. Frames come from
 * push, bounded by count, and producers wait for room. Sound comes from pushSound, bounded by
 * bytes, and anything beyond the bound is dropped. Queued sound is always written before the next
 * frame. Once finish has set an end time and both queues are empty, the worker writes the end and
 * calls the handler. A failure clears the queues and refuses later pushes, but finish still
 * reports it. The destructor, when finish was never asked, abandons everything.
 */
#include "capture/recording/ClipEncoder.h"

#include <future>

namespace gurnbox {
namespace {
// Ten seconds of 48 kHz stereo: far more than a writer ever falls behind.
constexpr qint64 mostSoundQueued = 10 * 48000 * 2 * 2;
} // namespace

ClipEncoder::ClipEncoder(std::unique_ptr<ClipWriter> writer, int capacity)
    : writer_(std::move(writer)), capacity_(size_t(std::max(1, capacity)))
{
    // The thread starts in the body, after every member is built, because run() reads them at
    // once.
    thread_ = std::thread([this] { run(); });
}

ClipEncoder::~ClipEncoder()
{
    {
        std::lock_guard lock(mutex_);
        // Only when no finish was asked. Otherwise the worker still writes the end, and the join
        // below waits for it.
        if (!endSeconds_)
            abandoned_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool ClipEncoder::push(QImage frame, double seconds)
{
    std::unique_lock lock(mutex_);
    // The wait also ends when the clip can take no more frames, so a producer never waits for room
    // that will not come.
    changed_.wait(lock, [&] { return queue_.size() < capacity_ || failure_ || endSeconds_ || abandoned_; });
    if (failure_ || endSeconds_ || abandoned_)
        return false;
    queue_.push_back({std::move(frame), seconds});
    mostQueued_ = std::max(mostQueued_, queue_.size());
    lock.unlock();
    changed_.notify_all();
    return true;
}

void ClipEncoder::pushSound(QByteArray samples)
{
    {
        std::lock_guard lock(mutex_);
        if (failure_ || endSeconds_ || abandoned_)
            return;
        // A chunk over the bound is dropped whole and its size counted.
        if (soundQueued_ + samples.size() > mostSoundQueued) {
            soundDropped_ += samples.size();
            return;
        }
        soundQueued_ += samples.size();
        sound_.push_back(std::move(samples));
    }
    changed_.notify_all();
}

qint64 ClipEncoder::soundBytesDropped() const
{
    std::lock_guard lock(mutex_);
    return soundDropped_;
}

void ClipEncoder::finish(double endSeconds, Finished done)
{
    {
        std::lock_guard lock(mutex_);
        // A second finish, or one after abandoning, is ignored, so only the first handler ever
        // runs.
        if (endSeconds_ || abandoned_)
            return;
        endSeconds_ = endSeconds;
        done_ = std::move(done);
    }
    changed_.notify_all();
}

Outcome<void> ClipEncoder::finishAndWait(double endSeconds)
{
    auto promise = std::make_shared<std::promise<Outcome<void>>>();
    std::future<Outcome<void>> outcome = promise->get_future();
    finish(endSeconds, [promise](Outcome<void> result) { promise->set_value(std::move(result)); });
    return outcome.get();
}

std::optional<Failure> ClipEncoder::failure() const
{
    std::lock_guard lock(mutex_);
    return failure_;
}

int ClipEncoder::framesWritten() const
{
    std::lock_guard lock(mutex_);
    return written_;
}

int ClipEncoder::mostFramesQueued() const
{
    std::lock_guard lock(mutex_);
    return int(mostQueued_);
}

void ClipEncoder::run()
{
    for (;;) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return !queue_.empty() || !sound_.empty() || endSeconds_ || abandoned_; });
        if (abandoned_) {
            queue_.clear();
            sound_.clear();
            return; // the writer is dropped with the encoder, and its file with it
        }
        if (!sound_.empty()) {
            QByteArray samples = std::move(sound_.front());
            sound_.pop_front();
            soundQueued_ -= samples.size();
            // Sound still queued when a frame write failed is taken off without being written.
            const bool failed = failure_.has_value();
            lock.unlock();
            if (failed)
                continue;
            Outcome<void> added = writer_->addSound(samples);
            lock.lock();
            if (!added) {
                failure_ = added.failure();
                queue_.clear();
                sound_.clear();
            }
            lock.unlock();
            changed_.notify_all();
            continue;
        }
        if (queue_.empty()) {
            // Finishing, and every frame is in.
            const double end = *endSeconds_;
            Finished done = std::move(done_);
            const std::optional<Failure> earlier = failure_;
            lock.unlock();
            Outcome<void> result = earlier ? Outcome<void>(*earlier) : writer_->finish(end);
            if (done)
                done(std::move(result));
            return;
        }
        Frame frame = std::move(queue_.front());
        queue_.pop_front();
        const bool failed = failure_.has_value();
        lock.unlock();
        // Room was made, so a producer waiting in push can go on.
        changed_.notify_all();
        if (failed)
            continue;
        Outcome<void> added = writer_->addFrame(frame.image, frame.seconds);
        lock.lock();
        if (added) {
            // written_ copies the writer's count under the lock, so framesWritten() never touches
            // the writer from another thread.
            written_ = writer_->framesWritten();
        } else {
            failure_ = added.failure();
            queue_.clear();
        }
        lock.unlock();
        changed_.notify_all();
    }
}

} // namespace gurnbox
