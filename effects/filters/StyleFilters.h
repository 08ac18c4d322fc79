#pragma once
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {
// Registers every textured style colour filter by its class name.
void registerStyleFilters(gpu::FilterRegistry& registry);
} // namespace gurnbox
