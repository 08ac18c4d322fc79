#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Bug eyes and a big nose: three magnifying lenses, left eye, right eye and
// nose, composed in that order where they overlap.
class LFFBuggyEffect : public DistortionEffect {
public:
    LFFBuggyEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::leftEyeCenter;
    using DistortionEffect::noseCenter;
    using DistortionEffect::radius;
    using DistortionEffect::rightEyeCenter;
    using DistortionEffect::scale;
    using DistortionEffect::setLeftEyeCenter;
    using DistortionEffect::setNoseCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setRightEyeCenter;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
