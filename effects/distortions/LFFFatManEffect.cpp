#include "effects/distortions/LFFFatManEffect.h"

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
    float dx = abs(p.x - center.x);
    float dy = abs(p.y - center.y);
    if (dx < radius && dy < 0.99 * radius) {
        float k = 1.0 - scale * (radius - dx) / radius;
        return vec2(p.x, center.y + v.y * k * k);
    }
    return p;
}
)";
} // namespace

const gpu::EffectParameters& LFFFatManEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.7}, "middle of the box whose rows are stretched"),
        P::number("radius", 0.5, 0.1, 1.0, "half the width of that box; nothing moves outside it"),
        P::number("scale", 0.3, 0.0, 0.8, "how hard rows are stretched, most in the middle column: 0 none"),
    };
    return list;
}

LFFFatManEffect::LFFFatManEffect() : LFFFatManEffect(parameters()) {}

LFFFatManEffect::LFFFatManEffect(const gpu::EffectParameters& parameters) : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters);
}

} // namespace gurnbox
