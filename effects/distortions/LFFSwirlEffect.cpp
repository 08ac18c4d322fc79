/*
 * Pairs the swirl shader with a centre, a reach and a twist. parameters() builds the list once,
 * and the constructor declares it so that the inherited angle, centre and radius accessors apply.
 */
#include "effects/distortions/LFFSwirlEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFSwirlEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFSwirlEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the swirl"),
        P::number("radius", 0.5, 0.05, 1.0, "reach of the swirl; nothing turns beyond it"),
        P::number(
            "angle", 0.3, -1.0, 1.0,
            "twist: the middle turns by 8 × angle radians, fading to none at the radius; negative turns the other way"),
    };
    return list;
}

LFFSwirlEffect::LFFSwirlEffect() : DistortionEffect(glsl::warpShader({glsl::LFFSwirlEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
