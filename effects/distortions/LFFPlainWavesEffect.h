#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Wavy rows: the face's height rises and falls across it.
class LFFPlainWavesEffect : public DistortionEffect {
public:
    LFFPlainWavesEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
