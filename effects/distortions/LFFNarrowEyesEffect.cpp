#include "effects/distortions/LFFNarrowEyesEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius)
        return vec2(p.x, center.y + v.y * (1.0 - (d - radius) / radius));
    return p;
}
)";
} // namespace

LFFNarrowEyesEffect::LFFNarrowEyesEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.4));
    declareScalar("radius", 0.3);
}

} // namespace gurnbox
