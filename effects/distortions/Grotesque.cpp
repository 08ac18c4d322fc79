#include "effects/distortions/Grotesque.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
vec2 warp(vec2 p)
{
    vec2 polar = toPolar(2.0 * p - 1.0);
    polar.x = exp(polar.x) / 2.7;
    return fromPolar(polar) / 2.0 + 0.5;
}
)";
} // namespace

Grotesque::Grotesque() : DistortionEffect(glsl::warpShader({glsl::polar, warp})) {}

} // namespace gurnbox
