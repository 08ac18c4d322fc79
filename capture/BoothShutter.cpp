/*
 * Builds fresh per-face instances of a distortion and replays the fitted values onto them. It then
 * rewires the camera to feed only those instances and asks for a still processed up to them.
 */
#include "capture/BoothShutter.h"

#include "capture/EffectPerFace.h"
#include "capture/LiveChain.h"

namespace gurnbox {

gpu::GpuFilterPtr captureThroughDistortion(StillCamera& camera, const QString& className,
                                           StillCamera::StillHandler done, bool flash,
                                           const std::vector<faces::FittedValues>& fitted)
{
    auto effect = EffectPerFace::make(className);
    if (!effect)
        return nullptr;
    // `useInstances` clamps the count to 1–8, so empty `fitted` still draws one instance; faces
    // past those in use get a null `instance` and are skipped.
    effect->useInstances(fitted.size());
    for (size_t i = 0; i < fitted.size(); ++i)
        if (const auto instance = effect->instance(i))
            for (const faces::FittedValue& value : fitted[i])
                instance->setProperty(value.name, value.value);
    // Dropping every target first is what cuts the live preview chain off from the camera.
    camera.removeAllTargets();
    feedCameraInto(camera.shared_from_this(), effect);
    camera.capturePhotoProcessedUpToFilter(effect, std::move(done), flash);
    return effect;
}

} // namespace gurnbox
