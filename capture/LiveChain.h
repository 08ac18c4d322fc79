#pragma once
#include <memory>

#include "capture/LivePreview.h"
#include "effects/gpu/GpuNode.h"

namespace gurnbox {

// Camera → effect → preview, the chain of every live view (the booth, its
// grid, `gurnbox live`): the effect renders at the size that fills the
// preview, not at the camera's.
void connectLiveChain(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect,
                      LivePreview& preview);
// Takes the preview off the effect and the effect off the camera.
void disconnectLiveChain(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect,
                         LivePreview& preview);

} // namespace gurnbox
