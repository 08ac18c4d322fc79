#include "capture/FrameMailbox.h"

namespace gurnbox {

FrameMailbox::FrameMailbox(QObject* receiver, Handler handler) : receiver_(receiver), handler_(std::move(handler)) {}

void FrameMailbox::post(const CameraFrame& frame)
{
    if (state_->busy.exchange(true)) {
        ++state_->dropped;
        return;
    }
    QObject* receiver = receiver_.data();
    if (!receiver)
        return;
    QMetaObject::invokeMethod(
        receiver,
        [state = state_, handler = handler_, frame] {
            handler(frame);
            ++state->delivered;
            state->busy = false;
        },
        Qt::QueuedConnection);
}

} // namespace gurnbox
