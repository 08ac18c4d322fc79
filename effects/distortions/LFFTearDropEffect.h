#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A tear-drop head: rows stretched left of a line right of the centre, the
// right side drawn in. Where the stretch factor is 0 (at the defaults 0.375
// left of the centre) the pixel keeps its own colour; further left the
// factor is negative and the rows are mirrored.
class LFFTearDropEffect : public DistortionEffect {
public:
    LFFTearDropEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
