/*
 * Pairs the squish shader with three tunable values: a centre, a reach and a strength.
 * parameters() builds the list once, and the constructor declares it so that the inherited
 * accessors work.
 */
#include "effects/distortions/LFFSomeSquishEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFSomeSquishEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFSomeSquishEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the squish"),
        P::number("radius", 0.7, 0.05, 1.0, "reach of the squish; nothing moves beyond it"),
        P::number("scale", 0.7, 0.0, 2.0,
                  "strength: the middle is made 1 + scale times wider and as much lower; 0 none"),
    };
    return list;
}

LFFSomeSquishEffect::LFFSomeSquishEffect() : DistortionEffect(glsl::warpShader({glsl::LFFSomeSquishEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
