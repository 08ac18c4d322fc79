#pragma once
#include <QSize>

#include "effects/gpu/FilterRegistry.h"

namespace gurnbox {
// The stylised effects' pixel-sized parameters are tuned on the sample faces
// their previews are made from; bigger pictures scale them up.
inline constexpr QSize tunedOnSampleFace{600, 800};

// Registers every stylised single effect by its class name.
void registerStylisedEffects(gpu::FilterRegistry& registry);
} // namespace gurnbox
