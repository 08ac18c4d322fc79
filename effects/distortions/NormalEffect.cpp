/*
 * Wraps the standard pass-through fragment shader, so the picture comes out unchanged.
 */
#include "effects/distortions/NormalEffect.h"

#include "effects/gpu/StandardShaders.h"

namespace gurnbox {

NormalEffect::NormalEffect() : ShaderFilter(gpu::shaders::passthroughFragment) {}

} // namespace gurnbox
