#include "effects/distortions/Homer.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 n = (2.0 * p - 1.0) - (2.0 * center - 1.0);
    n.x = cartoonBulge(n.x, 0.5, 0.25);
    return (n + 2.0 * center - 1.0) / 2.0 + 0.5;
}
)";
} // namespace

const gpu::EffectParameters& Homer::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.3}, "middle of the face whose columns are squeezed"),
    };
    return list;
}

Homer::Homer() : DistortionEffect(glsl::warpShader({glsl::cartoonBulge, warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
