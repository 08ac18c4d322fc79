/*
 * Bulge about a centre, from the shared Polar chunk plus its own. Only the centre point can be
 * set.
 */
#include "effects/distortions/LFFPolarRadiusWarp.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFPolarRadiusWarp.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFPolarRadiusWarp::parameters()
{
    using P = gpu::EffectParameter;
    // The default centre is the picture's middle.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the bulge"),
    };
    return list;
}

LFFPolarRadiusWarp::LFFPolarRadiusWarp() : DistortionEffect(glsl::warpShader({glsl::Polar, glsl::LFFPolarRadiusWarp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
