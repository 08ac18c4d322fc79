#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A lopsided tear-drop: the hour-glass wave shifted left and flattened.
class Teardrop : public DistortionEffect {
public:
    Teardrop();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
