#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Bug eyes and nose, then the samurai wave over the whole face.
class LFFBuggySamurai : public DistortionEffect {
public:
    LFFBuggySamurai();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::leftEyeCenter;
    using DistortionEffect::noseCenter;
    using DistortionEffect::radius;
    using DistortionEffect::rightEyeCenter;
    using DistortionEffect::scale;
    using DistortionEffect::setLeftEyeCenter;
    using DistortionEffect::setNoseCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setRightEyeCenter;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
