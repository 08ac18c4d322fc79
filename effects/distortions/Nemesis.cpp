/*
 * Pairs the narrowing shader with a centre, a reach and a strength. parameters() builds the list
 * once, and the constructor declares it so that the inherited accessors apply.
 */
#include "effects/distortions/Nemesis.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/Nemesis.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& Nemesis::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the narrowed face"),
        P::number("radius", 0.3, 0.05, 0.8, "reach of the narrowing; nothing moves beyond it"),
        P::number("scale", 0.7, 0.0, 2.0, "strength: the middle is made 1 + scale times narrower; 0 none"),
    };
    return list;
}

Nemesis::Nemesis() : DistortionEffect(glsl::warpShader({glsl::Nemesis}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
