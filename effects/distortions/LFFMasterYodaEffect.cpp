/*
 * Master Yoda warp from one chunk: a band of columns around the centre is stretched, with its
 * half-width and its strength both tunable.
 */
#include "effects/distortions/LFFMasterYodaEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFMasterYodaEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFMasterYodaEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "middle of the stretched band of columns"),
        P::number("radius", 0.2, 0.05, 0.5, "half the width of the band whose columns are stretched upright"),
        P::number("scale", 0.2, 0.0, 0.55, "how much that band is stretched, most at its middle: 0 none"),
    };
    return list;
}

LFFMasterYodaEffect::LFFMasterYodaEffect() : DistortionEffect(glsl::warpShader({glsl::LFFMasterYodaEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
