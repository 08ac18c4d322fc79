/*
 * Pairs the tunnel shader with a centre and the radius of the circle that is kept. parameters()
 * builds the list once, and the constructor declares it for the inherited accessors.
 */
#include "effects/distortions/LFFTunnelEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFTunnelEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFTunnelEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the tunnel"),
        P::number("radius", 0.25, 0.02, 0.7,
                  "radius of the picture kept in the middle; everything outside streaks out from its rim"),
    };
    return list;
}

LFFTunnelEffect::LFFTunnelEffect() : DistortionEffect(glsl::warpShader({glsl::LFFTunnelEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
