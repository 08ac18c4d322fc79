/*
 * Defines the cartoon head's single point parameter, then builds the shader from the cartoon-bulge
 * helper plus its own warp and declares that point as a uniform and property.
 */
#include "effects/distortions/Homer.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/Homer.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& Homer::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.3}, "middle of the face whose columns are squeezed"),
    };
    return list;
}

Homer::Homer() : DistortionEffect(glsl::warpShader({glsl::CartoonBulge, glsl::Homer}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
