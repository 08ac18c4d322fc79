#include "effects/distortions/LFFBoldTearDropEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 u = p - center;
    if (u.x < radius)
        u.y = u.y * (1.0 - scale * (u.x - radius) / radius);
    if (u.x > 0.1) {
        float k = 1.0 - 0.3 * (u.x - 0.1) / u.x;
        u.x = u.x * k;
        u.y = u.y * k * k;
    }
    return center + u;
}
)";
} // namespace

LFFBoldTearDropEffect::LFFBoldTearDropEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.4));
    declareScalar("radius", 0.1);
    declareScalar("scale", 0.5);
}

} // namespace gurnbox
