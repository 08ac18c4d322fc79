#include "effects/distortions/LFFTearDropEffect.h"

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
    if (u.x < radius) {
        float k = 1.0 - scale * (radius - u.x) / radius;
        if (abs(k) < 1e-6)
            return p;
        u.y = u.y / k;
    }
    if (u.x > 0.2)
        u = u * (1.0 - scale * (u.x - 0.2) / u.x);
    return center + u;
}
)";
} // namespace

const gpu::EffectParameters& LFFTearDropEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.3}, "tip of the tear drop"),
        P::number("radius", 0.25, 0.05, 0.5, "how far right of the centre the columns start narrowing"),
        P::number("scale", 0.4, 0.0, 0.8,
                  "how hard the columns left of that line and the right side are squeezed: 0 none"),
    };
    return list;
}

LFFTearDropEffect::LFFTearDropEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
