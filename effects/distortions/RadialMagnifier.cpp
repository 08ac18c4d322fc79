/*
 * Holds the lens warp that six members share. Each member builds its own defaults through lens()
 * and passes them to the protected constructor, which joins the shared lens snippet with this
 * magnifier's snippet and declares those parameters.
 */
#include "effects/distortions/RadialMagnifier.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/RadialMagnifier.glsl.h"

namespace gurnbox {

gpu::EffectParameters RadialMagnifier::lens(QPointF center, double radius, double scale)
{
    using P = gpu::EffectParameter;
    // Only the defaults differ between members; the ranges and descriptions are the same for each.
    // Example: scale 0.5 enlarges the middle 1/(1 − 0.5)² = 4 times.
    return {
        P::point("center", center, "middle of the magnifying lens"),
        P::number("radius", radius, 0.05, 1.0, "reach of the lens; nothing moves beyond it"),
        P::number("scale", scale, 0.0, 0.8,
                  "strength: 0 leaves the picture, towards 1 the middle grows up to 1/(1 - scale)² times"),
    };
}

RadialMagnifier::RadialMagnifier(const gpu::EffectParameters& parameters)
    : DistortionEffect(glsl::warpShader({glsl::Lens, glsl::RadialMagnifier}))
{
    declareParameters(parameters);
}

} // namespace gurnbox
