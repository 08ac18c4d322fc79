/*
 * Declares the beady-eyes effect, re-exposing from DistortionEffect only the two eye centres, the
 * radius and the scale, with their setters.
 */
#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Beady eyes: a shrinking lens on each eye.
class LFFPinchedEyesEffect : public DistortionEffect {
public:
    LFFPinchedEyesEffect();
    // A static list, built once on first call.
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::leftEyeCenter;
    using DistortionEffect::radius;
    using DistortionEffect::rightEyeCenter;
    using DistortionEffect::scale;
    using DistortionEffect::setLeftEyeCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setRightEyeCenter;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
