#include "capture/LivePreview.h"

#include <QPointer>

#include "platform/BackgroundWork.h"

namespace gurnbox {

LivePreview::LivePreview(QObject* parent) : QObject(parent)
{
    QPointer<LivePreview> self(this);
    // Filled in below: the output must exist before its receiver can name it.
    auto output = std::make_shared<std::weak_ptr<gpu::FrameOutput>>();
    // Processing thread: the preview (and its screen) may go meanwhile.
    output_ = std::make_shared<gpu::FrameOutput>([self, output](QImage frame) {
        postToMainThread(self, [self, output, frame = std::move(frame)]() mutable {
            self->frame_ = std::move(frame);
            ++self->shown_;
            emit self->frameChanged();
            if (auto out = output->lock())
                out->frameDone();
        });
    });
    *output = output_;
}

LivePreview::~LivePreview() = default;

void LivePreview::clear()
{
    frame_ = QImage();
    emit frameChanged();
}

} // namespace gurnbox
