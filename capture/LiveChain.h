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

// Camera → effect alone (the shutter's chain and the live chain's start): a
// mesh distortion takes the frames through a PortraitCameraFrame, so every
// effect shows the picture the camera shows. The second takes the effect
// (and what fed it) off the camera again.
void feedCameraInto(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect);
void stopFeedingCamera(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect);

} // namespace gurnbox
