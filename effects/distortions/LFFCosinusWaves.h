#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Wavy columns: rows shifted left and right with a cosine.
class LFFCosinusWaves : public DistortionEffect {
public:
    LFFCosinusWaves();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
