#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// The squish about a centre point.
class LFFPolarRadiusWarp : public DistortionEffect {
public:
    LFFPolarRadiusWarp();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
