#include "capture/recording/ClipEncoder.h"

#include <future>

namespace gurnbox {

ClipEncoder::ClipEncoder(std::unique_ptr<ClipWriter> writer, int capacity)
    : writer_(std::move(writer)), capacity_(size_t(std::max(1, capacity)))
{
    thread_ = std::thread([this] { run(); });
}

ClipEncoder::~ClipEncoder()
{
    {
        std::lock_guard lock(mutex_);
        if (!endSeconds_)
            abandoned_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

bool ClipEncoder::push(QImage frame, double seconds)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return queue_.size() < capacity_ || failure_ || endSeconds_ || abandoned_; });
    if (failure_ || endSeconds_ || abandoned_)
        return false;
    queue_.push_back({std::move(frame), seconds});
    mostQueued_ = std::max(mostQueued_, queue_.size());
    lock.unlock();
    changed_.notify_all();
    return true;
}

void ClipEncoder::finish(double endSeconds, Finished done)
{
    {
        std::lock_guard lock(mutex_);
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
        changed_.wait(lock, [&] { return !queue_.empty() || endSeconds_ || abandoned_; });
        if (abandoned_) {
            queue_.clear();
            return; // the writer is dropped with the encoder, and its file with it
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
        changed_.notify_all();
        if (failed)
            continue;
        Outcome<void> added = writer_->addFrame(frame.image, frame.seconds);
        lock.lock();
        if (added) {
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
