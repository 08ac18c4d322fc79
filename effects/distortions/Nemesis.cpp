#include "effects/distortions/Nemesis.h"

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
        return vec2(center.x + v.x * (1.0 + scale * (radius - d) / radius), p.y);
    return p;
}
)";
} // namespace

const gpu::EffectParameters& Nemesis::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the narrowed face"),
        P::number("radius", 0.3, 0.05, 0.8, "reach of the narrowing; nothing moves beyond it"),
        P::number("scale", 0.7, 0.0, 2.0, "strength: the middle is made 1 + scale times narrower; 0 none"),
    };
    return list;
}

Nemesis::Nemesis() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
