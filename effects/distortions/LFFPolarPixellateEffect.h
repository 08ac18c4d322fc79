#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Polar blocks: radius and angle about the centre rounded down to steps of
// pixelSize.
class LFFPolarPixellateEffect : public DistortionEffect {
public:
    LFFPolarPixellateEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::pixelSize;
    using DistortionEffect::setCenter;
    using DistortionEffect::setPixelSize;
};

} // namespace gurnbox
