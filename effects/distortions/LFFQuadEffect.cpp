/*
 * Four-quarter mirror warp from one chunk; no parameters are declared.
 */
#include "effects/distortions/LFFQuadEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFQuadEffect.glsl.h"

namespace gurnbox {

LFFQuadEffect::LFFQuadEffect() : DistortionEffect(glsl::warpShader({glsl::LFFQuadEffect})) {}

} // namespace gurnbox
