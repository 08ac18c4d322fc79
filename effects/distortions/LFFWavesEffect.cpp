#include "effects/distortions/LFFWavesEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float a = v.x * 3.14 * 16.0;
    return center + vec2(v.x / (1.0 + cos(a) / 10.0), v.y * (1.0 + sin(a) / 12.0));
}
)";
} // namespace

const gpu::EffectParameters& LFFWavesEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the waves of the columns are anchored"),
    };
    return list;
}

LFFWavesEffect::LFFWavesEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
