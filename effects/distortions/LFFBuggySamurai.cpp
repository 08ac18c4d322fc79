#include "effects/distortions/LFFBuggySamurai.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBuggyEffect.h"
#include "effects/distortions/LFFBuggySamurai.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFBuggySamurai::parameters()
{
    // The buggy lenses; the samurai wave after them has nothing to set.
    return LFFBuggyEffect::parameters();
}

LFFBuggySamurai::LFFBuggySamurai()
    : DistortionEffect(glsl::warpShader({glsl::Lens, glsl::SamuraiWave, glsl::BuggyLenses, glsl::LFFBuggySamurai}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
