#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A cartoon head: the middle columns squeezed, the outer ones kept.
class Homer : public DistortionEffect {
public:
    Homer();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
