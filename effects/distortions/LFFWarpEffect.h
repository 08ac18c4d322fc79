#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A milder cartoon head, centred low.
class LFFWarpEffect : public DistortionEffect {
public:
    LFFWarpEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
