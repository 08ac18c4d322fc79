#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A head pressed against glass: like the pinched head, starting from a
// zoomed-in 0.6.
class LFFHeadWallEffect : public DistortionEffect {
public:
    LFFHeadWallEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
