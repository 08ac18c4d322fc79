#include "effects/distortions/LFFWavesEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float a = v.x * 3.14 * 16.0;
    return center + vec2(v.x / (1.0 + cos(a) / 10.0), v.y * (1.0 + sin(a) / 12.0));
}
)";
} // namespace

LFFWavesEffect::LFFWavesEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.4));
}

} // namespace gurnbox
