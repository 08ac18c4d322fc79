/*
 * Mirrored-halves warp from one chunk with no parameters, so nothing is declared.
 */
#include "effects/distortions/LFFHeadPressEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFHeadPressEffect.glsl.h"

namespace gurnbox {

LFFHeadPressEffect::LFFHeadPressEffect() : DistortionEffect(glsl::warpShader({glsl::LFFHeadPressEffect})) {}

} // namespace gurnbox
