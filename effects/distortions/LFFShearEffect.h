#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A sine shear: columns shifted up and down.
class LFFShearEffect : public DistortionEffect {
public:
    LFFShearEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
