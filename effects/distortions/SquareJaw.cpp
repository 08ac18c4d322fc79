#include "effects/distortions/SquareJaw.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 n = (2.0 * p - 1.0) - (2.0 * center - 1.0);
    n.y = cartoonBulge(n.y, 0.6, 0.2);
    return (n + 2.0 * center - 1.0) / 2.0 + 0.5;
}
)";
} // namespace

const gpu::EffectParameters& SquareJaw::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.8}, "middle of the face whose rows bulge out"),
    };
    return list;
}

SquareJaw::SquareJaw() : DistortionEffect(glsl::warpShader({glsl::cartoonBulge, warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
