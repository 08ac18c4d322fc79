#include "effects/distortions/LFFHeadPinchEffect.h"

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
    float d = length(v);
    if (d < radius)
        return center + v * (1.0 + scale * (0.5 - d) / 0.5);
    return p;
}
)";
} // namespace

const gpu::EffectParameters& LFFHeadPinchEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the pinch"),
        P::number("radius", 1.0, 0.1, 1.0, "reach of the pinch; nothing moves beyond it"),
        P::number("scale", 0.5, 0.0, 1.0, "strength: the middle shrinks to 1/(1 + scale); 0 none"),
    };
    return list;
}

LFFHeadPinchEffect::LFFHeadPinchEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
