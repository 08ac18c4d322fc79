/*
 * Onion-head warp from one chunk; no parameters are declared, so nothing can be tuned.
 */
#include "effects/distortions/LFFOnionFilter.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFOnionFilter.glsl.h"

namespace gurnbox {

LFFOnionFilter::LFFOnionFilter() : DistortionEffect(glsl::warpShader({glsl::LFFOnionFilter})) {}

} // namespace gurnbox
