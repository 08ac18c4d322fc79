#include "capture/LiveChain.h"

namespace gurnbox {

void connectLiveChain(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect,
                      LivePreview& preview)
{
    preview.output().sizeChain(camera, effect);
    effect->addTarget(preview.target());
    camera->addTarget(effect->asInput());
}

void disconnectLiveChain(const std::shared_ptr<gpu::GpuOutput>& camera, const gpu::GpuFilterPtr& effect,
                         LivePreview& preview)
{
    effect->removeTarget(preview.target());
    if (camera)
        camera->removeTarget(effect->asInput());
}

} // namespace gurnbox
