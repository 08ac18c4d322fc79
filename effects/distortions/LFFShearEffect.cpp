#include "effects/distortions/LFFShearEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    return center + vec2(v.x, v.y - sin(v.x * 3.14 * 4.0) / 8.0);
}
)";
} // namespace

LFFShearEffect::LFFShearEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.4));
}

} // namespace gurnbox
