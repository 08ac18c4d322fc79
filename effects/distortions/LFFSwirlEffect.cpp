#include "effects/distortions/LFFSwirlEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float angle;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius) {
        float t = (radius - d) / radius;
        float theta = 8.0 * angle * t * t;
        float c = cos(theta);
        float s = sin(theta);
        return center + vec2(v.x * c - v.y * s, v.x * s + v.y * c);
    }
    return p;
}
)";
} // namespace

LFFSwirlEffect::LFFSwirlEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.5));
    declareScalar("radius", 0.5);
    declareScalar("angle", 0.3);
}

} // namespace gurnbox
