#pragma once
#include <QImage>
#include <QRect>
#include <QSize>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

#include "effects/gpu/GpuNode.h"

namespace gurnbox::gpu {

// The end of a live chain, the GPU half of a preview view: every frame that
// reaches it is read back once, on the processing queue, and handed to the
// receiver. Until the receiver says it is done with a frame (frameDone),
// later ones are dropped before they are read back, so a slow screen costs
// no read-backs and never falls behind.
//
// It can also size the chain for the view: given the view's pixel size and
// the node that renders just before it, that node renders at the size that
// fills the view with the source's proportions (never larger than the
// source), not at the camera's size, and draws only the part of that frame
// the view shows (aspect fill cuts off the rest), where it can.
class FrameOutput : public GpuInput {
public:
    // Processing thread.
    using Receiver = std::function<void(QImage frame)>;

    explicit FrameOutput(Receiver receiver);

    void setInputFramebuffer(FramebufferPtr framebuffer, int index) override;
    void setInputRotation(Rotation, int) override {}
    void newFrameReady(FrameTime time, int index) override;

    // Any thread. An empty size leaves the chain at its own size.
    void setViewPixelSize(QSize size);
    // The chain this output sizes: `source` gives the frame proportions,
    // `renderer` is told to render at the filling size. Processing thread
    // or before frames flow.
    void sizeChain(const std::shared_ptr<GpuOutput>& source, const std::shared_ptr<GpuOutput>& renderer);

    // Any thread: the last frame handed on has been shown.
    void frameDone() { busy_ = false; }

    quint64 framesShown() const { return shown_; }
    quint64 framesDropped() const { return dropped_; }

    // The size that covers `view` with the proportions of `frame`, no larger
    // than `frame`.
    static QSize fillingSize(QSize frame, QSize view);
    // The centred part of `frame`, in whole pixels, that aspect fill shows
    // in `view`.
    static QRect shownPart(QSize frame, QSize view);

private:
    void resizeChain();

    Receiver receiver_;
    FramebufferPtr input_;
    std::mutex sizeMutex_;
    QSize viewSize_;
    std::weak_ptr<GpuOutput> source_;
    std::weak_ptr<GpuOutput> renderer_;
    std::atomic<bool> busy_{false};
    std::atomic<quint64> shown_{0};
    std::atomic<quint64> dropped_{0};
};

} // namespace gurnbox::gpu
