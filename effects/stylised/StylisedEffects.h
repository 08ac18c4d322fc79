#pragma once
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {
// Registers every stylised single effect by its class name.
void registerStylisedEffects(gpu::FilterRegistry& registry);
}
