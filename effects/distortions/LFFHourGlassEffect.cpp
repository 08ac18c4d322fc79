/*
 * Hour-glass head: the Lens and RowWave chunks are linked ahead of the effect's own chunk. The
 * radius bounds only the lens; the row wave goes on past it.
 */
#include "effects/distortions/LFFHourGlassEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFHourGlassEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFHourGlassEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.55}, "middle of the magnifying lens over the hour-glass rows"),
        P::number("radius", 0.5, 0.05, 1.0, "reach of the lens; the hour-glass goes on beyond it"),
        P::number("scale", 0.25, 0.0, 0.8,
                  "strength of the lens: 0 only the hour-glass, towards 1 the middle grows up to 1/(1 - scale)² times"),
    };
    return list;
}

LFFHourGlassEffect::LFFHourGlassEffect()
    : DistortionEffect(glsl::warpShader({glsl::Lens, glsl::RowWave, glsl::LFFHourGlassEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
