#pragma once
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {
// Registers every face-distortion shader effect by its class name.
void registerDistortionEffects(gpu::FilterRegistry& registry);
} // namespace gurnbox
