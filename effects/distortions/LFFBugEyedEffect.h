#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Bug eyes: a magnifying lens on each eye.
class LFFBugEyedEffect : public DistortionEffect {
public:
    LFFBugEyedEffect();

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
