#include "effects/distortions/LFFTunnelEffect.h"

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
    if (d > radius)
        return center + v * radius / d;
    return p;
}
)";
} // namespace

LFFTunnelEffect::LFFTunnelEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.5));
    declareScalar("radius", 0.25);
}

} // namespace gurnbox
