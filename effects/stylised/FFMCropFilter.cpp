#include "effects/stylised/FFMCropFilter.h"

#include "effects/gpu/GpuContext.h"

namespace gurnbox {

void FFMCropFilter::addTarget(const std::shared_ptr<gpu::GpuInput>& target, int location)
{
    gpu::CropFilter::addTarget(target, location);
    if (!target)
        return;
    // Only the new target's own input is turned: other inputs of a
    // multi-input target keep what their sources set.
    gpu::GpuContext::shared().runSync([&] {
        for (const auto& t : targets_)
            if (t.node == target)
                t.node->setInputRotation(gpu::Rotation::RotateRightFlipVertical, t.location);
    });
}

} // namespace gurnbox
