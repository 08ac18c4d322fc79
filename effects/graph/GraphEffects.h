#pragma once
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {
// Registers the configurable graph's own classes.
void registerGraphEffects(gpu::FilterRegistry& registry);
} // namespace gurnbox
