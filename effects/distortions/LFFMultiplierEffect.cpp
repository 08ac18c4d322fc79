/*
 * Five-by-five tiling warp from one chunk; it has no parameters, so none are declared.
 */
#include "effects/distortions/LFFMultiplierEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFMultiplierEffect.glsl.h"

namespace gurnbox {

LFFMultiplierEffect::LFFMultiplierEffect() : DistortionEffect(glsl::warpShader({glsl::LFFMultiplierEffect})) {}

} // namespace gurnbox
