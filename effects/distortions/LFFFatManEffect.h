#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A fat face: in a box around the centre, rows are pulled towards it, the
// more the nearer the middle column.
class LFFFatManEffect : public DistortionEffect {
public:
    LFFFatManEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;

protected:
    // Its twin LFFSpherizeEffect runs the same warp about another centre.
    explicit LFFFatManEffect(const gpu::EffectParameters& parameters);
};

} // namespace gurnbox
