#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A long nose: rows stretched around the centre, then a lens a little to
// its right.
class LFFBigNoseEffect2 : public DistortionEffect {
public:
    LFFBigNoseEffect2();

    using DistortionEffect::setCenter;
    using DistortionEffect::center;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
    using DistortionEffect::setScale;
    using DistortionEffect::scale;
};

} // namespace gurnbox
