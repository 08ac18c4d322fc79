/*
 * Builds the grotesque from the polar helpers plus its own warp, and declares no parameters or
 * properties.
 */
#include "effects/distortions/Grotesque.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/Grotesque.glsl.h"

namespace gurnbox {

Grotesque::Grotesque() : DistortionEffect(glsl::warpShader({glsl::Polar, glsl::Grotesque})) {}

} // namespace gurnbox
