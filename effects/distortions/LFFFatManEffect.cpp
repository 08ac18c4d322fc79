/*
 * Fat-face warp whose parameter list is chosen by the caller. The public constructor passes this
 * class's own list; a derived class passes its own list to the protected constructor and gets the
 * same shader.
 */
#include "effects/distortions/LFFFatManEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFFatManEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFFatManEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.7}, "middle of the box whose rows are stretched"),
        P::number("radius", 0.5, 0.1, 1.0, "half the width of that box; nothing moves outside it"),
        P::number("scale", 0.3, 0.0, 0.8, "how hard rows are stretched, most in the middle column: 0 none"),
    };
    return list;
}

// Delegates so that the shader is built in only one place.
LFFFatManEffect::LFFFatManEffect() : LFFFatManEffect(parameters()) {}

LFFFatManEffect::LFFFatManEffect(const gpu::EffectParameters& parameters)
    : DistortionEffect(glsl::warpShader({glsl::LFFFatManEffect}))
{
    declareParameters(parameters);
}

} // namespace gurnbox
