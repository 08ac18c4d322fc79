#pragma once
#include "effects/gpu/filters/CropFilter.h"

namespace gurnbox {

// The crop filter delivering its output turned right and flipped vertically
// (rotation code 5) to every target connected to it.
class FFMCropFilter : public gpu::CropFilter {
public:
    using GpuOutput::addTarget;
    void addTarget(const std::shared_ptr<gpu::GpuInput>& target, int location) override;
};

} // namespace gurnbox
