#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A squashed face: wider and flatter towards the centre.
class LFFSomeSquishEffect : public DistortionEffect {
public:
    LFFSomeSquishEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
