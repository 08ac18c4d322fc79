#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A bold tear-drop: rows squeezed left of a line, the right side drawn in
// and flattened.
class LFFBoldTearDropEffect : public DistortionEffect {
public:
    LFFBoldTearDropEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
