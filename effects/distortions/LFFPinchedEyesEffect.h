#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Beady eyes: a shrinking lens on each eye.
class LFFPinchedEyesEffect : public DistortionEffect {
public:
    LFFPinchedEyesEffect();

    using DistortionEffect::setLeftEyeCenter;
    using DistortionEffect::leftEyeCenter;
    using DistortionEffect::setRightEyeCenter;
    using DistortionEffect::rightEyeCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
    using DistortionEffect::setScale;
    using DistortionEffect::scale;
};

} // namespace gurnbox
