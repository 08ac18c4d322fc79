/*
 * Declares the bug-eyed lens effect, re-exposing from DistortionEffect only the two eye centres,
 * the radius and the scale, with their setters.
 */
#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Bug eyes: a magnifying lens on each eye.
class LFFBugEyedEffect : public DistortionEffect {
public:
    LFFBugEyedEffect();
    // A shared static list that LFFBuggyEffect reuses and extends.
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
