#include "effects/distortions/LFFBuggyEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBugEyedEffect.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 leftEyeCenter;
uniform highp vec2 rightEyeCenter;
uniform highp vec2 noseCenter;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = magnifyLens(p, p, leftEyeCenter, radius, scale);
    q = magnifyLens(q, p, rightEyeCenter, radius, scale);
    return magnifyLens(q, p, noseCenter, radius, scale);
}
)";
} // namespace

const gpu::EffectParameters& LFFBuggyEffect::parameters()
{
    // The bug eyes, and the nose under a lens of the same kind.
    static const gpu::EffectParameters list =
        gpu::extended(LFFBugEyedEffect::parameters(),
                      {gpu::EffectParameter::point("noseCenter", {0.5, 0.6}, "middle of the nose's lens")});
    return list;
}

LFFBuggyEffect::LFFBuggyEffect() : DistortionEffect(glsl::warpShader({glsl::lens, warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
