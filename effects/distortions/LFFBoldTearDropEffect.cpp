#include "effects/distortions/LFFBoldTearDropEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 u = p - center;
    if (u.x < radius)
        u.y = u.y * (1.0 - scale * (u.x - radius) / radius);
    if (u.x > 0.1) {
        float k = 1.0 - 0.3 * (u.x - 0.1) / u.x;
        u.x = u.x * k;
        u.y = u.y * k * k;
    }
    return center + u;
}
)";
} // namespace

const gpu::EffectParameters& LFFBoldTearDropEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "tip of the tear drop"),
        P::number("radius", 0.1, 0.05, 0.4, "how far right of the centre the rows start to swell"),
        P::number("scale", 0.5, 0.0, 1.0, "how much the left side shrinks in height: 0 none"),
    };
    return list;
}

LFFBoldTearDropEffect::LFFBoldTearDropEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
