/*
 * Builds a milder cartoon head from the shared cartoon-bulge snippet, which SquareJaw also uses,
 * followed by this effect's own, with only its centre tunable.
 */
#include "effects/distortions/LFFWarpEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFWarpEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFWarpEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.8}, "middle of the face whose columns bulge out"),
    };
    return list;
}

// Order matters here: the shared cartoon-bulge snippet comes before this effect's own, as it does
// in SquareJaw.
LFFWarpEffect::LFFWarpEffect() : DistortionEffect(glsl::warpShader({glsl::CartoonBulge, glsl::LFFWarpEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
