#include "effects/distortions/LFFSwirlEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float angle;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius) {
        float t = (radius - d) / radius;
        float theta = 8.0 * angle * t * t;
        float c = cos(theta);
        float s = sin(theta);
        return center + vec2(v.x * c - v.y * s, v.x * s + v.y * c);
    }
    return p;
}
)";
} // namespace

const gpu::EffectParameters& LFFSwirlEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the swirl"),
        P::number("radius", 0.5, 0.05, 1.0, "reach of the swirl; nothing turns beyond it"),
        P::number(
            "angle", 0.3, -1.0, 1.0,
            "twist: the middle turns by 8 × angle radians, fading to none at the radius; negative turns the other way"),
    };
    return list;
}

LFFSwirlEffect::LFFSwirlEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
