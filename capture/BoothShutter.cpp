#include "capture/BoothShutter.h"

#include "capture/LiveChain.h"
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {

gpu::GpuFilterPtr captureThroughDistortion(StillCamera& camera, const QString& className,
                                           StillCamera::StillHandler done, bool flash,
                                           const faces::FittedValues& fitted)
{
    auto effect = gpu::FilterRegistry::shared().create(className);
    if (!effect)
        return nullptr;
    for (const faces::FittedValue& value : fitted)
        effect->setProperty(value.name, value.value);
    camera.removeAllTargets();
    feedCameraInto(camera.shared_from_this(), effect);
    camera.capturePhotoProcessedUpToFilter(effect, std::move(done), flash);
    return effect;
}

} // namespace gurnbox
