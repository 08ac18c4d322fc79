#include "effects/distortions/LFFPinchedEyesEffect.h"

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
    vec2 q = shrinkLens(p, p, leftEyeCenter, radius, scale);
    return shrinkLens(q, p, rightEyeCenter, radius, scale);
}
)";
} // namespace

LFFPinchedEyesEffect::LFFPinchedEyesEffect() : DistortionEffect(glsl::warpShader({glsl::lens, warp}))
{
    declarePoint("leftEyeCenter", QPointF(0.31, 0.4));
    declarePoint("rightEyeCenter", QPointF(0.69, 0.4));
    declareScalar("radius", 0.1);
    declareScalar("scale", 0.35);
}

} // namespace gurnbox
