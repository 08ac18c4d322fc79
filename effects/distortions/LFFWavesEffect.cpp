/*
 * Pairs the waves shader with one tunable anchor point. The list is built once, and the
 * constructor declares it so that the centre can be set.
 */
#include "effects/distortions/LFFWavesEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFWavesEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFWavesEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the waves of the columns are anchored"),
    };
    return list;
}

LFFWavesEffect::LFFWavesEffect() : DistortionEffect(glsl::warpShader({glsl::LFFWavesEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
