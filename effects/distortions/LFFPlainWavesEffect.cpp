#include "effects/distortions/LFFPlainWavesEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    return center + vec2(v.x, v.y * (0.75 + cos(v.x * 3.14 * 6.0) / 4.0));
}
)";
} // namespace

const gpu::EffectParameters& LFFPlainWavesEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the waves along the rows are anchored"),
    };
    return list;
}

LFFPlainWavesEffect::LFFPlainWavesEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
