#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Slit eyes: rows around the centre stretched so the eyes narrow.
class LFFNarrowEyesEffect : public DistortionEffect {
public:
    LFFNarrowEyesEffect();

    using DistortionEffect::setCenter;
    using DistortionEffect::center;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
};

} // namespace gurnbox
