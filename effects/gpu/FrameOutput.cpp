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

QRect FrameOutput::shownPart(QSize frame, QSize view)
{
    if (frame.isEmpty() || view.isEmpty())
        return QRect(QPoint(0, 0), frame);
    const double scale = std::max(double(view.width()) / frame.width(), double(view.height()) / frame.height());
    // Whole pixels that cover what the view shows, centred as it centres them.
    const int width = std::min(frame.width(), int(std::ceil(view.width() / scale - 1e-6)));
    const int height = std::min(frame.height(), int(std::ceil(view.height() / scale - 1e-6)));
    return QRect((frame.width() - width) / 2, (frame.height() - height) / 2, width, height);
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
    // From the next frame on.
    if (renderer->forcedSize() != wanted)
        renderer->forceProcessingAtSize(wanted);
    // What aspect fill cuts off is never drawn nor read back.
    const QRect window = view.isEmpty() ? QRect() : shownPart(wanted, view);
    if (renderer->outputWindow() != window)
        renderer->setOutputWindow(window);
}

} // namespace gurnbox::gpu
