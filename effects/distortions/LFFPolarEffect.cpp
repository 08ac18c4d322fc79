/*
 * Polar whirl built from the shared Polar chunk plus its own; it declares no parameters.
 */
#include "effects/distortions/LFFPolarEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFPolarEffect.glsl.h"

namespace gurnbox {

LFFPolarEffect::LFFPolarEffect() : DistortionEffect(glsl::warpShader({glsl::Polar, glsl::LFFPolarEffect})) {}

} // namespace gurnbox
