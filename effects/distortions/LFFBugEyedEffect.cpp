#include "effects/distortions/LFFBugEyedEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 leftEyeCenter;
uniform highp vec2 rightEyeCenter;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = magnifyLens(p, p, leftEyeCenter, radius, scale);
    return magnifyLens(q, p, rightEyeCenter, radius, scale);
}
)";
} // namespace

LFFBugEyedEffect::LFFBugEyedEffect() : DistortionEffect(glsl::warpShader({glsl::lens, warp}))
{
    declarePoint("leftEyeCenter", QPointF(0.3, 0.4));
    declarePoint("rightEyeCenter", QPointF(0.7, 0.4));
    declareScalar("radius", 0.15);
    declareScalar("scale", 0.6);
}

} // namespace gurnbox
