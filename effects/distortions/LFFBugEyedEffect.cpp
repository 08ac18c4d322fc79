/*
 * Puts a magnifying lens on each eye. The shared Lens chunk is linked ahead of the effect's own
 * chunk, and both lenses use one radius and one scale.
 */
#include "effects/distortions/LFFBugEyedEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBugEyedEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFBugEyedEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("leftEyeCenter", {0.3, 0.4}, "middle of the left eye's lens", {0.0, 0.0}, {0.45, 1.0}),
        P::point("rightEyeCenter", {0.7, 0.4}, "middle of the right eye's lens", {0.55, 0.0}, {1.0, 1.0}),
        P::number("radius", 0.15, 0.02, 0.3, "reach of each lens; nothing moves beyond it"),
        P::number("scale", 0.6, 0.0, 0.8,
                  "strength of each lens: 0 leaves the picture, towards 1 its middle grows up to 1/(1 - scale)² times"),
    };
    return list;
}

LFFBugEyedEffect::LFFBugEyedEffect() : DistortionEffect(glsl::warpShader({glsl::Lens, glsl::LFFBugEyedEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
