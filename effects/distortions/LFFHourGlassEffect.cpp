#include "effects/distortions/LFFHourGlassEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = rowWave(p, cos((p.x - 0.5) * 2.0 * 3.14));
    return magnifyLens(q, p, center, radius, scale);
}
)";
} // namespace

const gpu::EffectParameters& LFFHourGlassEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.55}, "middle of the magnifying lens over the hour-glass rows"),
        P::number("radius", 0.5, 0.05, 1.0, "reach of the lens; the hour-glass goes on beyond it"),
        P::number("scale", 0.25, 0.0, 0.8,
                  "strength of the lens: 0 only the hour-glass, towards 1 the middle grows up to 1/(1 - scale)² times"),
    };
    return list;
}

LFFHourGlassEffect::LFFHourGlassEffect() : DistortionEffect(glsl::warpShader({glsl::lens, glsl::rowWave, warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
