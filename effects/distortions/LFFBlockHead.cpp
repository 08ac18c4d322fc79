/*
 * Defines the block head's centre and radius, then builds the shader from its own warp alone, with
 * no scale parameter.
 */
#include "effects/distortions/LFFBlockHead.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBlockHead.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFBlockHead::parameters()
{
    using P = gpu::EffectParameter;
    // With the defaults the box spans 0 to 1 on both axes: the centre 0.5 plus or minus the radius
    // 0.5.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the block head"),
        P::number("radius", 0.5, 0.1, 1.0,
                  "half the side of the square box that is squared off; nothing moves outside it"),
    };
    return list;
}

LFFBlockHead::LFFBlockHead() : DistortionEffect(glsl::warpShader({glsl::LFFBlockHead}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
