#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A long nose: rows stretched around the centre, then a lens a little to
// its right.
class LFFBigNoseEffect2 : public DistortionEffect {
public:
    LFFBigNoseEffect2();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
