#pragma once
#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

#include "capture/CameraTypes.h"

namespace gurnbox {

// Hands live frames from a camera thread to a receiver on the main thread
// without ever waiting; none once the receiver has gone. While the receiver is still busy with one
// frame, newer ones are dropped rather than queued, so a slow screen shows
// fewer frames instead of older ones.
class FrameMailbox {
public:
    using Handler = std::function<void(const CameraFrame& frame)>;

    FrameMailbox(QObject* receiver, Handler handler);

    // Any thread.
    void post(const CameraFrame& frame);
    quint64 delivered() const { return state_->delivered; }
    quint64 dropped() const { return state_->dropped; }

private:
    struct State {
        std::atomic<bool> busy{false};
        std::atomic<quint64> delivered{0};
        std::atomic<quint64> dropped{0};
    };
    QPointer<QObject> receiver_;
    Handler handler_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace gurnbox
