/*
 * Mirrored top-half warp from one chunk; it has no parameters to declare.
 */
#include "effects/distortions/LFFMirrorEffect.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFMirrorEffect.glsl.h"

namespace gurnbox {

LFFMirrorEffect::LFFMirrorEffect() : DistortionEffect(glsl::warpShader({glsl::LFFMirrorEffect})) {}

} // namespace gurnbox
