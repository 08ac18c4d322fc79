/*
 * Head-against-glass warp: the HeadScale chunk shared with LFFHeadPinchEffect, with its base slot
 * set to 0.6 instead of 1.0.
 */
#include "effects/distortions/LFFHeadWallEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFHeadWallEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the pressed face"),
        P::number("radius", 1.0, 0.1, 1.0, "reach of the warp from the centre; nothing moves beyond it"),
        P::number("scale", 0.5, 0.0, 1.0,
                  "how much the middle shrinks back: 0 only enlarges everything within reach 1/0.6 times"),
    };
    return list;
}

LFFHeadWallEffect::LFFHeadWallEffect()
    : DistortionEffect(glsl::warpShader({gpu::fillShaderSlots(glsl::HeadScale, {{"base", "0.6"}})}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
