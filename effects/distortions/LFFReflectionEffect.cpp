/*
 * Builds the reflection warp from a single shader snippet handed to the shared warp-shader
 * builder, and declares no tunable parameters.
 */
#include "effects/distortions/LFFReflectionEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFReflectionEffect.glsl.h"

namespace gurnbox {

LFFReflectionEffect::LFFReflectionEffect() : DistortionEffect(glsl::warpShader({glsl::LFFReflectionEffect})) {}

} // namespace gurnbox
