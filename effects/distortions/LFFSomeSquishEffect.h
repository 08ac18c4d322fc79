#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A squashed face: wider and flatter towards the centre.
class LFFSomeSquishEffect : public DistortionEffect {
public:
    LFFSomeSquishEffect();

    using DistortionEffect::setCenter;
    using DistortionEffect::center;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
    using DistortionEffect::setScale;
    using DistortionEffect::scale;
};

} // namespace gurnbox
