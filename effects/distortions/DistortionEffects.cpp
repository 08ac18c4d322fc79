#include "effects/distortions/DistortionEffects.h"

#include "effects/distortions/NormalEffect.h"

namespace gurnbox {

void registerDistortionEffects(gpu::FilterRegistry& registry)
{
    registry.add<NormalEffect>("NormalEffect");
}

} // namespace gurnbox
