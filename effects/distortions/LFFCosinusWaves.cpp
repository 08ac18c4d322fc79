#include "effects/distortions/LFFCosinusWaves.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    return center + vec2(v.x - cos(v.y * 3.14 * 6.0) / 12.0, v.y);
}
)";
} // namespace

const gpu::EffectParameters& LFFCosinusWaves::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.4}, "where the waves along the columns are anchored"),
    };
    return list;
}

LFFCosinusWaves::LFFCosinusWaves() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
