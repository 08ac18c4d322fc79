#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// An hour-glass head: rows waved with a cosine across the columns, then a
// magnifying lens on the centre.
class LFFHourGlassEffect : public DistortionEffect {
public:
    LFFHourGlassEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
