#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A swirl: the face twisted about the centre, most at the centre.
class LFFSwirlEffect : public DistortionEffect {
public:
    LFFSwirlEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::angle;
    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::setAngle;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
};

} // namespace gurnbox
