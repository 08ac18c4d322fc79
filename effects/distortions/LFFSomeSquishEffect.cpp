#include "effects/distortions/LFFSomeSquishEffect.h"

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
        float k = 1.0 + scale * (radius - d) / radius;
        return center + vec2(v.x / k, v.y * k);
    }
    return p;
}
)";
} // namespace

LFFSomeSquishEffect::LFFSomeSquishEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.5));
    declareScalar("radius", 0.7);
    declareScalar("scale", 0.7);
}

} // namespace gurnbox
