/*
 * Uploads camera frames into a texture on the GPU processing queue and announces them to the
 * connected targets. setRotation and deliver run on that queue; processFrame waits for delivery,
 * while pushFrame queues it and skips frames while one is still pending.
 */
#include "effects/gpu/CameraSource.h"

#include "effects/gpu/GpuContext.h"

namespace gurnbox::gpu {

void CameraSource::setRotation(Rotation rotation)
{
    GpuContext::shared().runSync([&] {
        if (rotation == rotation_)
            return;
        rotation_ = rotation;
        for (const auto& t : targets_)
            t.node->setInputRotation(rotation_, t.location);
    });
}

void CameraSource::deliver(QImage frame, double seconds)
{
    auto& context = GpuContext::shared();
    if (!context.isAvailable() || frame.isNull())
        return;
    if (frame.format() != QImage::Format_RGBA8888)
        frame.convertTo(QImage::Format_RGBA8888);
    // A texture still held downstream is not written over: take a fresh one.
    if (!output_ || output_->size() != frame.size() || output_.use_count() > 1)
        output_ = context.framebuffers().fetch(frame.size(), false);
    output_->upload(frame);
    frame = QImage();
    ++frames_;
    informTargetsAboutNewFrame(FrameTime::at(seconds));
}

void CameraSource::processFrame(QImage frame, double seconds)
{
    GpuContext::shared().runSync([&] { deliver(std::move(frame), seconds); });
}

void CameraSource::pushFrame(const QImage& frame, double seconds)
{
    // exchange returns the old flag: true means an earlier frame is still queued, so this one is
    // dropped; the queued task clears the flag once it has delivered.
    if (busy_.exchange(true))
        return;
    // The copied pointer keeps the source alive until the queued task runs.
    auto self = std::static_pointer_cast<CameraSource>(shared_from_this());
    GpuContext::shared().runAsync([self, frame, seconds] {
        self->deliver(frame, seconds);
        self->busy_ = false;
    });
}

} // namespace gurnbox::gpu
