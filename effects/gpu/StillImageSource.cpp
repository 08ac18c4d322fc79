/*
 * Uploads a picture once into a persistent texture on the GPU context. It then pushes that texture
 * to the targets as a still frame, both when processed and to each target connected afterwards.
 */
#include "effects/gpu/StillImageSource.h"

#include "effects/gpu/GpuContext.h"
#include "platform/Log.h"

namespace gurnbox::gpu {

StillImageSource::StillImageSource(EffectImage image)
{
    auto& context = GpuContext::shared();
    // A null picture, or no GPU, leaves output_ null: isValid is then false and processImage does
    // nothing.
    if (image.isNull() || !context.isAvailable())
        return;
    QImage rgba = image.bitmap().convertToFormat(QImage::Format_RGBA8888);
    // A moved-in picture now lives in `rgba` alone and goes once uploaded.
    image = EffectImage();
    const int limit = context.maxTextureSize();
    // A limit of 0 or less is treated as unknown and nothing is scaled. E.g. 8000x6000 with a
    // limit of 4096 becomes 4096x3072.
    if (limit > 0 && (rgba.width() > limit || rgba.height() > limit)) {
        logProblem(lcGpu, QStringLiteral("Picture %1x%2 exceeds the GPU texture limit %3, scaled down")
                              .arg(rgba.width())
                              .arg(rgba.height())
                              .arg(limit));
        rgba = rgba.scaled(limit, limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    size_ = rgba.size();
    context.runSync([&] {
        auto texture = context.framebuffers().fetch(size_, false);
        texture->upload(rgba);
        // Persistent, so two-input filters accept it on every later cycle without its arriving
        // again.
        texture->setPersistent(true);
        output_ = std::move(texture);
    });
}

void StillImageSource::processImage()
{
    if (!isValid())
        return;
    GpuContext::shared().runSync([&] {
        // Set on the context, before the targets are told, so a target added after this gets the
        // picture from addTarget.
        processed_ = true;
        ++frames_;
        informTargetsAboutNewFrame(FrameTime::still());
    });
}

void StillImageSource::addTarget(const std::shared_ptr<GpuInput>& target, int location)
{
    GpuOutput::addTarget(target, location);
    // Before processing, a new target waits for processImage.
    if (!processed_ || !target)
        return;
    GpuContext::shared().runSync([&] {
        target->setInputFramebuffer(output_, location);
        target->newFrameReady(FrameTime::still(), location);
    });
}

} // namespace gurnbox::gpu
