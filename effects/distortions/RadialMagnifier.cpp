#include "effects/distortions/RadialMagnifier.h"

#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox {
namespace {
constexpr std::string_view warp = R"(
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    return magnifyLens(p, p, center, radius, scale);
}
)";
} // namespace

RadialMagnifier::RadialMagnifier(QPointF center, double radius, double scale)
    : DistortionEffect(glsl::warpShader({glsl::lens, warp}))
{
    declarePoint("center", center);
    declareScalar("radius", radius);
    declareScalar("scale", scale);
}

} // namespace gurnbox
