/*
 * Censor-block warp with nothing to tune: the constructor declares no parameters.
 */
#include "effects/distortions/LFFCensoredEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFCensoredEffect.glsl.h"

namespace gurnbox {

LFFCensoredEffect::LFFCensoredEffect() : DistortionEffect(glsl::warpShader({glsl::LFFCensoredEffect})) {}

} // namespace gurnbox
