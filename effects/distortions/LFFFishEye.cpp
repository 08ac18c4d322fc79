#include "effects/distortions/LFFFishEye.h"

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
    if (d < radius) {
        float t = scale * (radius - d) / radius;
        return center + vec2(v.x * (1.0 - 0.5 * t), v.y * (1.0 - 1.5 * t));
    }
    return p;
}
)";
} // namespace

LFFFishEye::LFFFishEye() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.3));
    declareScalar("radius", 0.6);
    declareScalar("scale", 0.7);
}

} // namespace gurnbox
