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

const gpu::EffectParameters& LFFNarrowEyesEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "middle of the squeezed eyes"),
        P::number("radius", 0.3, 0.05, 0.6, "reach of the squeeze; the middle rows are squeezed to half their height"),
    };
    return list;
}

LFFNarrowEyesEffect::LFFNarrowEyesEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
