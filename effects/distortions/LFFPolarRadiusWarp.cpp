#include "effects/distortions/LFFPolarRadiusWarp.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 polar = toPolar((2.0 * p - 1.0) - (2.0 * center - 1.0));
    polar.x = sqrt(polar.x);
    return (fromPolar(polar) + 2.0 * center - 1.0) / 2.0 + 0.5;
}
)";
} // namespace

const gpu::EffectParameters& LFFPolarRadiusWarp::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the bulge"),
    };
    return list;
}

LFFPolarRadiusWarp::LFFPolarRadiusWarp() : DistortionEffect(glsl::warpShader({glsl::polar, warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
