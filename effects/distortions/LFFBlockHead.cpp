#include "effects/distortions/LFFBlockHead.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float dx = abs(p.x - center.x);
    float dy = abs(p.y - center.y);
    if (dx < radius && dy < 0.99 * radius)
        return center + vec2(v.x * (0.8 * dx + 0.1) * 2.0, v.y * (0.8 * dy + 0.1) * 2.0);
    return p;
}
)";
} // namespace

const gpu::EffectParameters& LFFBlockHead::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the block head"),
        P::number("radius", 0.5, 0.1, 1.0,
                  "half the side of the square box that is squared off; nothing moves outside it"),
    };
    return list;
}

LFFBlockHead::LFFBlockHead() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
