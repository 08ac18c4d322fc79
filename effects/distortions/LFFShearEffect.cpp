/*
 * Pairs the shear shader with a single tunable point. parameters() builds the list once as a
 * function-local static, and the constructor declares it so that the centre can be read and set.
 */
#include "effects/distortions/LFFShearEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFShearEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFShearEffect::parameters()
{
    using P = gpu::EffectParameter;
    // Built on the first call and then shared by every instance and every caller of parameters().
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the sine wave of the columns is anchored"),
    };
    return list;
}

LFFShearEffect::LFFShearEffect() : DistortionEffect(glsl::warpShader({glsl::LFFShearEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
