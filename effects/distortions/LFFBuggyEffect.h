#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Bug eyes and a big nose: three magnifying lenses, left eye, right eye and
// nose, composed in that order where they overlap.
class LFFBuggyEffect : public DistortionEffect {
public:
    LFFBuggyEffect();

    using DistortionEffect::setLeftEyeCenter;
    using DistortionEffect::leftEyeCenter;
    using DistortionEffect::setRightEyeCenter;
    using DistortionEffect::rightEyeCenter;
    using DistortionEffect::setNoseCenter;
    using DistortionEffect::noseCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
    using DistortionEffect::setScale;
    using DistortionEffect::scale;
};

} // namespace gurnbox
