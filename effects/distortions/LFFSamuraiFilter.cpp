#include "effects/distortions/LFFSamuraiFilter.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
vec2 warp(vec2 p)
{
    return samuraiWave(p);
}
)";
} // namespace

LFFSamuraiFilter::LFFSamuraiFilter() : DistortionEffect(glsl::warpShader({glsl::samuraiWave, warp})) {}

} // namespace gurnbox
