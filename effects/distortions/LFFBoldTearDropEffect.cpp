/*
 * Builds the bold tear-drop warp from its single shader chunk and lets three values be tuned: the
 * tip point, where the rows start to swell, and how much the left side shrinks.
 */
#include "effects/distortions/LFFBoldTearDropEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBoldTearDropEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFBoldTearDropEffect::parameters()
{
    using P = gpu::EffectParameter;
    // Built once on first call and returned by reference, so every instance reads the same list.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "tip of the tear drop"),
        P::number("radius", 0.1, 0.05, 0.4, "how far right of the centre the rows start to swell"),
        P::number("scale", 0.5, 0.0, 1.0, "how much the left side shrinks in height: 0 none"),
    };
    return list;
}

LFFBoldTearDropEffect::LFFBoldTearDropEffect() : DistortionEffect(glsl::warpShader({glsl::LFFBoldTearDropEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
