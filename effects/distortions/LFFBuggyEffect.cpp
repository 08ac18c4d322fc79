#include "effects/distortions/LFFBuggyEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBugEyedEffect.h"
#include "effects/distortions/LFFBuggyEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFBuggyEffect::parameters()
{
    // The bug eyes, and the nose under a lens of the same kind.
    static const gpu::EffectParameters list =
        gpu::extended(LFFBugEyedEffect::parameters(),
                      {gpu::EffectParameter::point("noseCenter", {0.5, 0.6}, "middle of the nose's lens")});
    return list;
}

LFFBuggyEffect::LFFBuggyEffect()
    : DistortionEffect(glsl::warpShader({glsl::Lens, glsl::BuggyLenses, glsl::LFFBuggyEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
