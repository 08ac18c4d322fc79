/*
 * Pairs the tear-drop shader with a tip point, the offset of the narrowing line and a squeeze
 * strength. The list is built once, and the constructor declares it for the inherited accessors.
 */
#include "effects/distortions/LFFTearDropEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFTearDropEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFTearDropEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.3}, "tip of the tear drop"),
        P::number("radius", 0.25, 0.05, 0.5, "how far right of the centre the columns start narrowing"),
        P::number("scale", 0.4, 0.0, 0.8,
                  "how hard the columns left of that line and the right side are squeezed: 0 none"),
    };
    return list;
}

LFFTearDropEffect::LFFTearDropEffect() : DistortionEffect(glsl::warpShader({glsl::LFFTearDropEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
