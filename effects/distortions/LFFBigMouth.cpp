/*
 * Defines the big mouth's centre, radius and scale with their defaults and ranges, then builds the
 * shader from the easing helpers plus its own warp and declares all three.
 */
#include "effects/distortions/LFFBigMouth.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBigMouth.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFBigMouth::parameters()
{
    using P = gpu::EffectParameter;
    // Built once on first call and returned by reference to every instance.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.7315}, "middle of the mouth"),
        P::number("radius", 0.45, 0.1, 0.7, "reach of the enlargement; nothing moves beyond it"),
        P::number("scale", 2.3, 1.0, 4.0, "how much the middle grows: 1 leaves it, 2.3 makes it 2.3 times as big"),
    };
    return list;
}

LFFBigMouth::LFFBigMouth() : DistortionEffect(glsl::warpShader({glsl::Easing, glsl::LFFBigMouth}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
