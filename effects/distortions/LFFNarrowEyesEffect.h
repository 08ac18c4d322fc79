#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Slit eyes: rows around the centre stretched so the eyes narrow.
class LFFNarrowEyesEffect : public DistortionEffect {
public:
    LFFNarrowEyesEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
};

} // namespace gurnbox
