#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A tunnel: the circle stays, everything outside it repeats its rim.
class LFFTunnelEffect : public DistortionEffect {
public:
    LFFTunnelEffect();

    using DistortionEffect::setCenter;
    using DistortionEffect::center;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
};

} // namespace gurnbox
