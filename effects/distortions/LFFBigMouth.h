#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// The big mouth: an eased magnifier on a slightly flattened circle (y counts
// 0.751174), strong in the middle and smooth at its rim.
class LFFBigMouth : public DistortionEffect {
public:
    LFFBigMouth();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
