#include "effects/distortions/LFFBuggySamurai.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFBuggyEffect.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 leftEyeCenter;
uniform highp vec2 rightEyeCenter;
uniform highp vec2 noseCenter;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = magnifyLens(p, p, leftEyeCenter, radius, scale);
    q = magnifyLens(q, p, rightEyeCenter, radius, scale);
    q = magnifyLens(q, p, noseCenter, radius, scale);
    return samuraiWave(q);
}
)";
} // namespace

const gpu::EffectParameters& LFFBuggySamurai::parameters()
{
    // The buggy lenses; the samurai wave after them has nothing to set.
    return LFFBuggyEffect::parameters();
}

LFFBuggySamurai::LFFBuggySamurai() : DistortionEffect(glsl::warpShader({glsl::lens, glsl::samuraiWave, warp}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
