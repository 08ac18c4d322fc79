/*
 * Joins the shared lens and row-wave snippets with this effect's own, so the lens magnifies over
 * rows that keep waving past its reach. The list is built once, and the constructor declares it.
 */
#include "effects/distortions/Teardrop.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/Teardrop.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& Teardrop::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.55}, "middle of the magnifying lens over the wavy rows"),
        P::number("radius", 0.5, 0.05, 1.0, "reach of the lens; the rows' wave goes on beyond it"),
        P::number("scale", 0.25, 0.0, 0.8,
                  "strength of the lens: 0 only the wave, towards 1 the middle grows up to 1/(1 - scale)² times"),
    };
    return list;
}

// Three snippets in this order: the lens helper, the row wave, then this effect's own.
Teardrop::Teardrop() : DistortionEffect(glsl::warpShader({glsl::Lens, glsl::RowWave, glsl::Teardrop}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
