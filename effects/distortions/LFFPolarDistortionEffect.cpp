/*
 * Vortex warp from one chunk, tuned by a centre and a hole size; it takes no radius.
 */
#include "effects/distortions/LFFPolarDistortionEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFPolarDistortionEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFPolarDistortionEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.6}, "middle of the hole"),
        P::number("scale", 0.5, 0.0, 0.6,
                  "size of the hole: the middle samples from 1.1 × scale away on the opposite side; 0 only enlarges "
                  "1.25 times"),
    };
    return list;
}

LFFPolarDistortionEffect::LFFPolarDistortionEffect()
    : DistortionEffect(glsl::warpShader({glsl::LFFPolarDistortionEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
