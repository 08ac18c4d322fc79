#include "effects/distortions/LFFQuadEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
vec2 warp(vec2 p)
{
    return abs(2.0 * p - 1.0) / 2.0 + 0.5;
}
)";
} // namespace

LFFQuadEffect::LFFQuadEffect() : DistortionEffect(glsl::warpShader({warp})) {}

} // namespace gurnbox
