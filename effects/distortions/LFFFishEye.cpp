#include "effects/distortions/LFFFishEye.h"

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
        float t = scale * (radius - d) / radius;
        return center + vec2(v.x * (1.0 - 0.5 * t), v.y * (1.0 - 1.5 * t));
    }
    return p;
}
)";
} // namespace

const gpu::EffectParameters& LFFFishEye::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.3}, "middle of the lens"),
        P::number("radius", 0.6, 0.1, 1.0, "reach of the lens; nothing moves beyond it"),
        P::number("scale", 0.7, 0.0, 0.8,
                  "strength: 0 leaves the picture, higher enlarges the middle, rows three times as hard as columns"),
    };
    return list;
}

LFFFishEye::LFFFishEye() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
