#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A block head: in a box around the centre, each axis is scaled by its own
// distance, squaring the face off.
class LFFBlockHead : public DistortionEffect {
public:
    LFFBlockHead();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
};

} // namespace gurnbox
