/*
 * Defines the long nose's centre, radius and scale, then builds the shader from its own warp
 * alone, with no shared helpers, and declares the three parameters.
 */
#include "effects/distortions/LFFBigNoseEffect2.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBigNoseEffect2.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFBigNoseEffect2::parameters()
{
    using P = gpu::EffectParameter;
    // The default scale of 0.6 sits just under the 0.65 cap, and the default radius of 0.2 lets
    // the side lens reach 1.2 × 0.2 = 0.24.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "middle of the nose"),
        P::number("radius", 0.2, 0.05, 0.5,
                  "reach of the stretch around the nose (the side lens reaches 1.2 times as far)"),
        P::number("scale", 0.6, 0.0, 0.65,
                  "strength: 0 leaves the picture, higher stretches the nose taller and blows up its right side"),
    };
    return list;
}

LFFBigNoseEffect2::LFFBigNoseEffect2() : DistortionEffect(glsl::warpShader({glsl::LFFBigNoseEffect2}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
