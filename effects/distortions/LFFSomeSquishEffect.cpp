#include "effects/distortions/LFFSomeSquishEffect.h"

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
    if (d < radius) {
        float k = 1.0 + scale * (radius - d) / radius;
        return center + vec2(v.x / k, v.y * k);
    }
    return p;
}
)";
} // namespace

const gpu::EffectParameters& LFFSomeSquishEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the squish"),
        P::number("radius", 0.7, 0.05, 1.0, "reach of the squish; nothing moves beyond it"),
        P::number("scale", 0.7, 0.0, 2.0,
                  "strength: the middle is made 1 + scale times wider and as much lower; 0 none"),
    };
    return list;
}

LFFSomeSquishEffect::LFFSomeSquishEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
