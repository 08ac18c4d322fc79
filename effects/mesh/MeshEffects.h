#pragma once
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {
// Registers every triangle-mesh distortion and zoomed group by its class name.
void registerMeshEffects(gpu::FilterRegistry& registry);
} // namespace gurnbox
