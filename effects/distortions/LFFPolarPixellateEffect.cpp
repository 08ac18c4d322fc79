/*
 * Polar cell effect: the shared Polar chunk plus its own, tuned by a centre and a two-part cell
 * size.
 */
#include "effects/distortions/LFFPolarPixellateEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFPolarPixellateEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFPolarPixellateEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the rings of cells"),
        P::size("pixelSize", {0.03, 0.03}, {0.005, 0.005}, {0.3, 0.5},
                "cell size: ring depth in half picture widths, and the angle of a cell in radians"),
    };
    return list;
}

LFFPolarPixellateEffect::LFFPolarPixellateEffect()
    : DistortionEffect(glsl::warpShader({glsl::Polar, glsl::LFFPolarPixellateEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
