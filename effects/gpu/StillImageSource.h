#pragma once
#include "effects/gpu/GpuNode.h"

namespace gurnbox::gpu {

// A picture as a source. Its pixels are uploaded once, as stored (the
// orientation tag is not applied), and the texture stays in place for later
// frames. Processing pushes the picture to every target; a target connected
// after that receives it at once. A caller that moves its only copy in has
// the pixels freed as soon as they are uploaded.
class StillImageSource : public GpuOutput {
public:
    using GpuOutput::addTarget;

    explicit StillImageSource(EffectImage image);
    bool isValid() const { return output_ != nullptr; }
    QSize size() const { return size_; }

    // Pushes the picture through the graph and waits until it has gone through.
    void processImage();
    bool hasProcessed() const { return processed_; }

    void addTarget(const std::shared_ptr<GpuInput>& target, int location) override;

private:
    QSize size_;
    bool processed_ = false;
};

} // namespace gurnbox::gpu
