#include "effects/distortions/LFFBigNoseEffect2.h"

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
    vec2 q = p;
    if (d < radius) {
        float k = 1.0 - scale * (radius - d) / radius;
        q.y = center.y + v.y * k * k;
    }
    vec2 c2 = vec2(center.x + 0.15, center.y);
    float d2 = distance(p, c2);
    if (d2 < 1.2 * radius) {
        float k = 1.0 - 1.2 * scale * (1.2 * radius - d2) / radius;
        q = c2 + (q - c2) * (k * k);
    }
    return q;
}
)";
} // namespace

const gpu::EffectParameters& LFFBigNoseEffect2::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "middle of the nose"),
        P::number("radius", 0.2, 0.05, 0.5,
                  "reach of the stretch around the nose (the side lens reaches 1.2 times as far)"),
        P::number("scale", 0.6, 0.0, 0.65,
                  "strength: 0 leaves the picture, higher stretches the nose taller and blows up its right side"),
    };
    return list;
}

LFFBigNoseEffect2::LFFBigNoseEffect2() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
