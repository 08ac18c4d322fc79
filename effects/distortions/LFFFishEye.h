#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A fish-eye that magnifies rows three times as hard as columns.
class LFFFishEye : public DistortionEffect {
public:
    LFFFishEye();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
