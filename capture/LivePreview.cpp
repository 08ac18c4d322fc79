#include "capture/LivePreview.h"

#include <QPointer>

namespace gurnbox {

LivePreview::LivePreview(QObject* parent) : QObject(parent)
{
    QPointer<LivePreview> self(this);
    // Filled in below: the output must exist before its receiver can name it.
    auto output = std::make_shared<std::weak_ptr<gpu::FrameOutput>>();
    output_ = std::make_shared<gpu::FrameOutput>([self, output](QImage frame) {
        QMetaObject::invokeMethod(
            self.data(),
            [self, output, frame = std::move(frame)]() mutable {
                if (self) {
                    self->frame_ = std::move(frame);
                    ++self->shown_;
                    emit self->frameChanged();
                }
                if (auto out = output->lock())
                    out->frameDone();
            },
            Qt::QueuedConnection);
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
