#include "capture/BoothShutter.h"

#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {

gpu::GpuFilterPtr captureThroughDistortion(StillCamera& camera, const QString& className,
                                           StillCamera::StillHandler done, bool flash)
{
    auto effect = gpu::FilterRegistry::shared().create(className);
    if (!effect)
        return nullptr;
    camera.removeAllTargets();
    camera.addTarget(effect->asInput());
    camera.capturePhotoProcessedUpToFilter(effect, std::move(done), flash);
    return effect;
}

} // namespace gurnbox
