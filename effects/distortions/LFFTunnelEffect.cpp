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

const gpu::EffectParameters& LFFTunnelEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the tunnel"),
        P::number("radius", 0.25, 0.02, 0.7,
                  "radius of the picture kept in the middle; everything outside streaks out from its rim"),
    };
    return list;
}

LFFTunnelEffect::LFFTunnelEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
