#include "effects/distortions/LFFMasterYodaEffect.h"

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
    float dx = abs(center.x - p.x);
    if (dx < radius) {
        float k = 1.0 - scale * (exp((radius - dx) / radius) - 1.0);
        v.y = v.y * k * k;
    }
    return center + 1.2 * v;
}
)";
} // namespace

const gpu::EffectParameters& LFFMasterYodaEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "middle of the stretched band of columns"),
        P::number("radius", 0.2, 0.05, 0.5, "half the width of the band whose columns are stretched upright"),
        P::number("scale", 0.2, 0.0, 0.55, "how much that band is stretched, most at its middle: 0 none"),
    };
    return list;
}

LFFMasterYodaEffect::LFFMasterYodaEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
