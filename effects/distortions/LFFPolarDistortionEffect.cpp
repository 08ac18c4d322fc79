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

LFFPolarDistortionEffect::LFFPolarDistortionEffect() : DistortionEffect(glsl::warpShader({warp}))
{
    declarePoint("center", QPointF(0.5, 0.6));
    declareScalar("scale", 0.5);
}

} // namespace gurnbox
