#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A pinched head: inside the radius the face shrinks most at the centre and
// grows again past distance 0.5.
class LFFHeadPinchEffect : public DistortionEffect {
public:
    LFFHeadPinchEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
