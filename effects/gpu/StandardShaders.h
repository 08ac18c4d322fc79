#pragma once
#include <string>

#include "effects/gpu/Passthrough.frag.glsl.h"
#include "effects/gpu/Quad.vert.glsl.h"
#include "effects/gpu/TwoInput.vert.glsl.h"

namespace gurnbox::gpu::shaders {

// Full-frame quad: position and one texture coordinate.
inline const std::string vertex(glsl::QuadVertex);

// Two inputs, each with its own texture coordinate (its own rotation).
inline const std::string twoInputVertex(glsl::TwoInputVertex);

// Copies the input. highp throughout: mediump coordinates are too coarse to
// address single pixels of a 4000-pixel photo.
inline const std::string passthroughFragment(glsl::PassthroughFragment);

} // namespace gurnbox::gpu::shaders
