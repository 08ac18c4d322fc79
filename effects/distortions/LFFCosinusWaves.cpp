/*
 * Wavy-columns warp from a single chunk. Only its anchor point can be set, so the wave's shape
 * stays fixed inside the shader chunk.
 */
#include "effects/distortions/LFFCosinusWaves.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFCosinusWaves.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFCosinusWaves::parameters()
{
    using P = gpu::EffectParameter;
    // A one-entry list, shared by every instance.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the waves along the columns are anchored"),
    };
    return list;
}

LFFCosinusWaves::LFFCosinusWaves() : DistortionEffect(glsl::warpShader({glsl::LFFCosinusWaves}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
