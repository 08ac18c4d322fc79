#include "effects/distortions/LFFFatManEffect.h"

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
    float dx = abs(p.x - center.x);
    float dy = abs(p.y - center.y);
    if (dx < radius && dy < 0.99 * radius) {
        float k = 1.0 - scale * (radius - dx) / radius;
        return vec2(p.x, center.y + v.y * k * k);
    }
    return p;
}
)";
} // namespace

LFFFatManEffect::LFFFatManEffect() : LFFFatManEffect(QPointF(0.5, 0.7)) {}

LFFFatManEffect::LFFFatManEffect(QPointF center) : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", center);
    declareScalar("radius", 0.5);
    declareScalar("scale", 0.3);
}

} // namespace gurnbox
