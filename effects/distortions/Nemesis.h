#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A narrow face: columns pulled away from the centre inside the radius.
class Nemesis : public DistortionEffect {
public:
    Nemesis();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
