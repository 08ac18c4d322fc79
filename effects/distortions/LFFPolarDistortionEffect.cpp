#include "effects/distortions/LFFPolarDistortionEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d > 0.0)
        return center + v * (0.8 - 1.1 * scale / d);
    return center;
}
)";
} // namespace

const gpu::EffectParameters& LFFPolarDistortionEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.6}, "middle of the hole"),
        P::number("scale", 0.5, 0.0, 0.6,
                  "size of the hole: the middle samples from 1.1 × scale away on the opposite side; 0 only enlarges "
                  "1.25 times"),
    };
    return list;
}

LFFPolarDistortionEffect::LFFPolarDistortionEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
