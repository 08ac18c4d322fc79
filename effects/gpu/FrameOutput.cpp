#include "effects/gpu/FrameOutput.h"

#include <algorithm>
#include <cmath>

namespace gurnbox::gpu {

FrameOutput::FrameOutput(Receiver receiver) : receiver_(std::move(receiver)) {}

void FrameOutput::setInputFramebuffer(FramebufferPtr framebuffer, int index)
{
    if (index == 0)
        input_ = std::move(framebuffer);
}

void FrameOutput::newFrameReady(FrameTime, int index)
{
    if (index != 0 || !input_)
        return;
    // Let go of the texture at once, so the chain can render into it again.
    const FramebufferPtr frame = std::move(input_);
    resizeChain();
    if (busy_.exchange(true)) {
        ++dropped_;
        return;
    }
    ++shown_;
    if (receiver_)
        receiver_(frame->read());
    else
        busy_ = false;
}

void FrameOutput::setViewPixelSize(QSize size)
{
    std::lock_guard lock(sizeMutex_);
    viewSize_ = size;
}

void FrameOutput::sizeChain(const std::shared_ptr<GpuOutput>& source, const std::shared_ptr<GpuOutput>& renderer)
{
    std::lock_guard lock(sizeMutex_);
    source_ = source;
    renderer_ = renderer;
}

QSize FrameOutput::fillingSize(QSize frame, QSize view)
{
    if (frame.isEmpty() || view.isEmpty())
        return frame;
    const double scale =
        std::min(1.0, std::max(double(view.width()) / frame.width(), double(view.height()) / frame.height()));
    return QSize(std::max(1, int(std::lround(frame.width() * scale))),
                 std::max(1, int(std::lround(frame.height() * scale))));
}

void FrameOutput::resizeChain()
{
    QSize view;
    std::shared_ptr<GpuOutput> source, renderer;
    {
        std::lock_guard lock(sizeMutex_);
        view = viewSize_;
        source = source_.lock();
        renderer = renderer_.lock();
    }
    if (!source || !renderer)
        return;
    const auto sourceFrame = source->outputFramebuffer();
    if (!sourceFrame)
        return;
    // Camera frames arrive upright (their rotation code at most mirrors
    // them), so the renderer draws them with the source's proportions.
    const QSize wanted = view.isEmpty() ? QSize() : fillingSize(sourceFrame->size(), view);
    if (renderer->forcedSize() != wanted)
        renderer->forceProcessingAtSize(wanted); // from the next frame on
}

} // namespace gurnbox::gpu
