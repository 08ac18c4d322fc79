#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A tunnel: the circle stays, everything outside it repeats its rim.
class LFFTunnelEffect : public DistortionEffect {
public:
    LFFTunnelEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
};

} // namespace gurnbox
