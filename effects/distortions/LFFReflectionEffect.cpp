#include "effects/distortions/LFFReflectionEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
vec2 warp(vec2 p)
{
    vec2 n = 2.0 * p - 1.0;
    if (n.x > 0.0)
        n.x = -n.x;
    return n / 2.0 + 0.5;
}
)";
} // namespace

LFFReflectionEffect::LFFReflectionEffect() : DistortionEffect(glsl::warpShader({warp})) {}

} // namespace gurnbox
