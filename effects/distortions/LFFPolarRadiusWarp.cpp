#include "effects/distortions/LFFPolarRadiusWarp.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 polar = toPolar((2.0 * p - 1.0) - (2.0 * center - 1.0));
    polar.x = sqrt(polar.x);
    return (fromPolar(polar) + 2.0 * center - 1.0) / 2.0 + 0.5;
}
)";
} // namespace

LFFPolarRadiusWarp::LFFPolarRadiusWarp() : DistortionEffect(glsl::warpShader({glsl::polar, warp}))
{
    declarePoint("center", QPointF(0.5, 0.5));
}

} // namespace gurnbox
