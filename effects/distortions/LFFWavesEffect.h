#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Ripples: columns and rows rippled by a fast wave across the face.
class LFFWavesEffect : public DistortionEffect {
public:
    LFFWavesEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
