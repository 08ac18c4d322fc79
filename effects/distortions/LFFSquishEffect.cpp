/*
 * Builds the squish warp from the shared polar helper snippet followed by its own, and declares no
 * parameters.
 */
#include "effects/distortions/LFFSquishEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFSquishEffect.glsl.h"

namespace gurnbox {

LFFSquishEffect::LFFSquishEffect() : DistortionEffect(glsl::warpShader({glsl::Polar, glsl::LFFSquishEffect})) {}

} // namespace gurnbox
