#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A wise old alien: a band of columns squeezed with an exponential profile,
// then everything zoomed out by 1.2 about the centre.
class LFFMasterYodaEffect : public DistortionEffect {
public:
    LFFMasterYodaEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
