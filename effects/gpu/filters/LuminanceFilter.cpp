/*
 * Turns the compiled-in luminance shader text into a one-pass shader filter with no parameters.
 */
#include "effects/gpu/filters/LuminanceFilter.h"

#include "effects/gpu/filters/LuminanceFilter.frag.glsl.h"

namespace gurnbox::gpu {

LuminanceFilter::LuminanceFilter() : ShaderFilter(std::string(glsl::LuminanceFilterFragment)) {}

} // namespace gurnbox::gpu
