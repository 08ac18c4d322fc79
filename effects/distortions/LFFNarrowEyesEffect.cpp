/*
 * Narrow-eyes warp from one chunk, with a centre and a reach but no strength, because the squeeze
 * at the middle is fixed at half height.
 */
#include "effects/distortions/LFFNarrowEyesEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFNarrowEyesEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFNarrowEyesEffect::parameters()
{
    using P = gpu::EffectParameter;
    // Built once and shared by every instance.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "middle of the squeezed eyes"),
        P::number("radius", 0.3, 0.05, 0.6, "reach of the squeeze; the middle rows are squeezed to half their height"),
    };
    return list;
}

LFFNarrowEyesEffect::LFFNarrowEyesEffect() : DistortionEffect(glsl::warpShader({glsl::LFFNarrowEyesEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
