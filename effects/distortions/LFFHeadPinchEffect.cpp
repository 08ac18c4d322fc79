#include "effects/distortions/LFFHeadPinchEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius)
        return center + v * (1.0 + scale * (0.5 - d) / 0.5);
    return p;
}
)";
} // namespace

LFFHeadPinchEffect::LFFHeadPinchEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.5));
    declareScalar("radius", 1.0);
    declareScalar("scale", 0.5);
}

} // namespace gurnbox
