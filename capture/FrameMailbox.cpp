#include "capture/FrameMailbox.h"

#include "platform/BackgroundWork.h"

namespace gurnbox {

FrameMailbox::FrameMailbox(QObject* receiver, Handler handler) : receiver_(receiver), handler_(std::move(handler)) {}

void FrameMailbox::post(const CameraFrame& frame)
{
    if (state_->busy.exchange(true)) {
        ++state_->dropped;
        return;
    }
    // The receiver is looked at on its own (the main) thread only: it may be
    // going while this runs.
    postToMainThread(receiver_, [state = state_, handler = handler_, frame] {
        handler(frame);
        ++state->delivered;
        state->busy = false;
    });
}

} // namespace gurnbox
