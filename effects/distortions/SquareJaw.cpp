/*
 * Builds the square jaw from the shared cartoon-bulge snippet followed by its own, with only its
 * centre tunable. The list is built once, and the constructor declares it.
 */
#include "effects/distortions/SquareJaw.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/SquareJaw.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& SquareJaw::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.8}, "middle of the face whose rows bulge out"),
    };
    return list;
}

SquareJaw::SquareJaw() : DistortionEffect(glsl::warpShader({glsl::CartoonBulge, glsl::SquareJaw}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
