#include "effects/distortions/LFFHourGlassEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = rowWave(p, cos((p.x - 0.5) * 2.0 * 3.14));
    return magnifyLens(q, p, center, radius, scale);
}
)";
} // namespace

LFFHourGlassEffect::LFFHourGlassEffect() : DistortionEffect(glsl::warpShader({glsl::lens, glsl::rowWave, warp}))
{
    declarePoint("center", QPointF(0.5, 0.55));
    declareScalar("radius", 0.5);
    declareScalar("scale", 0.25);
}

} // namespace gurnbox
