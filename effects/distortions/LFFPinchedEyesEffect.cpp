/*
 * Beady-eyes warp that uses the shared Lens chunk as LFFBugEyedEffect does, but with its own chunk
 * after it. Per the scale description, higher values shrink the eyes.
 */
#include "effects/distortions/LFFPinchedEyesEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFPinchedEyesEffect.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFPinchedEyesEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("leftEyeCenter", {0.31, 0.4}, "middle of the left eye's lens", {0.0, 0.0}, {0.45, 1.0}),
        P::point("rightEyeCenter", {0.69, 0.4}, "middle of the right eye's lens", {0.55, 0.0}, {1.0, 1.0}),
        P::number("radius", 0.1, 0.02, 0.3, "reach of each lens; nothing moves beyond it"),
        P::number("scale", 0.35, 0.0, 0.8,
                  "strength of each lens: 0 leaves the picture, higher shrinks the eyes harder"),
    };
    return list;
}

LFFPinchedEyesEffect::LFFPinchedEyesEffect()
    : DistortionEffect(glsl::warpShader({glsl::Lens, glsl::LFFPinchedEyesEffect}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
