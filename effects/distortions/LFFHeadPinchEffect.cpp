/*
 * Pinched head built only from the shared HeadScale chunk, so it includes no chunk header of its
 * own.
 */
#include "effects/distortions/LFFHeadPinchEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFHeadPinchEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the pinch"),
        P::number("radius", 1.0, 0.1, 1.0, "reach of the pinch; nothing moves beyond it"),
        P::number("scale", 0.5, 0.0, 1.0, "strength: the middle shrinks to 1/(1 + scale); 0 none"),
    };
    return list;
}

LFFHeadPinchEffect::LFFHeadPinchEffect()
    : DistortionEffect(glsl::warpShader({gpu::fillShaderSlots(glsl::HeadScale, {{"base", "1.0"}})}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
