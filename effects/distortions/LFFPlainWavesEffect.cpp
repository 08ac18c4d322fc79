/*
 * Wavy-rows warp from one chunk. Its only setting is the anchor point, so the wave's size cannot
 * be tuned here.
 */
#include "effects/distortions/LFFPlainWavesEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFPlainWavesEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFPlainWavesEffect::parameters()
{
    using P = gpu::EffectParameter;
    // The same one-point list shape as LFFCosinusWaves, which waves columns instead.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the waves along the rows are anchored"),
    };
    return list;
}

LFFPlainWavesEffect::LFFPlainWavesEffect() : DistortionEffect(glsl::warpShader({glsl::LFFPlainWavesEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
