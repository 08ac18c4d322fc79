#include "effects/distortions/LFFShearEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    return center + vec2(v.x, v.y - sin(v.x * 3.14 * 4.0) / 8.0);
}
)";
} // namespace

const gpu::EffectParameters& LFFShearEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the sine wave of the columns is anchored"),
    };
    return list;
}

LFFShearEffect::LFFShearEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
