#include "capture/BoothShutter.h"

#include "capture/LiveChain.h"
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {

gpu::GpuFilterPtr captureThroughDistortion(StillCamera& camera, const QString& className,
                                           StillCamera::StillHandler done, bool flash)
{
    auto effect = gpu::FilterRegistry::shared().create(className);
    if (!effect)
        return nullptr;
    camera.removeAllTargets();
    feedCameraInto(camera.shared_from_this(), effect);
    camera.capturePhotoProcessedUpToFilter(effect, std::move(done), flash);
    return effect;
}

} // namespace gurnbox
