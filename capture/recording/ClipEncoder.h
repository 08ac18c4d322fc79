#pragma once
#include <QByteArray>
#include <QImage>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "capture/recording/ClipWriter.h"

namespace gurnbox {

// Runs a ClipWriter on a thread of its own, fed through a bounded queue, so
// encoding never holds up the live chain by more than the queue's room and
// memory stays flat however long the clip. A recorded frame is never
// dropped: when the queue is full the producer waits for room.
class ClipEncoder {
public:
    using Finished = std::function<void(Outcome<void> result)>;

    explicit ClipEncoder(std::unique_ptr<ClipWriter> writer, int capacity = 8);
    // Unfinished, the clip is dropped: no file is left behind.
    ~ClipEncoder();
    ClipEncoder(const ClipEncoder&) = delete;
    ClipEncoder& operator=(const ClipEncoder&) = delete;

    // One producer thread. Waits while the queue is full; false once the
    // writer has failed (see failure()) or the clip is finishing.
    bool push(QImage frame, double seconds);
    // The clip's sound, from any one thread; never waits (a microphone's
    // thread must not stall). Sound piling up behind a stalled writer beyond
    // a few seconds is dropped and counted.
    void pushSound(QByteArray samples);
    qint64 soundBytesDropped() const;
    // Lets the queue drain, then writes the end: the last frame lasts until
    // `endSeconds`. `done` runs on the encoder's thread with the outcome.
    void finish(double endSeconds, Finished done = {});
    // finish() and wait for its outcome.
    Outcome<void> finishAndWait(double endSeconds);

    std::optional<Failure> failure() const;
    int framesWritten() const;
    // The most frames that ever waited in the queue (at most its capacity).
    int mostFramesQueued() const;

private:
    struct Frame {
        QImage image;
        double seconds = 0;
    };
    void run();

    std::unique_ptr<ClipWriter> writer_;
    const size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Frame> queue_;
    std::deque<QByteArray> sound_;
    qint64 soundQueued_ = 0;
    qint64 soundDropped_ = 0;
    std::optional<Failure> failure_;
    std::optional<double> endSeconds_;
    Finished done_;
    bool abandoned_ = false;
    int written_ = 0;
    size_t mostQueued_ = 0;
    std::thread thread_;
};

} // namespace gurnbox
