#include "effects/distortions/LFFPolarPixellateEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp vec2 pixelSize;
vec2 warp(vec2 p)
{
    vec2 polar = toPolar((2.0 * p - 1.0) - (2.0 * center - 1.0));
    polar.x = polar.x - mod(polar.x, pixelSize.x) + 0.03;
    polar.y = polar.y - mod(polar.y, pixelSize.y);
    return (fromPolar(polar) + 2.0 * center - 1.0) / 2.0 + 0.5;
}
)";
} // namespace

const gpu::EffectParameters& LFFPolarPixellateEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.5}, "middle of the rings of cells"),
        P::size("pixelSize", {0.03, 0.03}, {0.005, 0.005}, {0.3, 0.5},
                "cell size: ring depth in half picture widths, and the angle of a cell in radians"),
    };
    return list;
}

LFFPolarPixellateEffect::LFFPolarPixellateEffect() : DistortionEffect(glsl::warpShader({glsl::polar, warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
