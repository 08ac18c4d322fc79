#include "effects/distortions/LFFCensoredEffect.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
vec2 warp(vec2 p)
{
    return p - mod(p, 0.02);
}
)";
} // namespace

LFFCensoredEffect::LFFCensoredEffect() : DistortionEffect(glsl::warpShader({warp})) {}

} // namespace gurnbox
