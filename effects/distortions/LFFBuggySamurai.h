#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Bug eyes and nose, then the samurai wave over the whole face.
class LFFBuggySamurai : public DistortionEffect {
public:
    LFFBuggySamurai();

    using DistortionEffect::setLeftEyeCenter;
    using DistortionEffect::leftEyeCenter;
    using DistortionEffect::setRightEyeCenter;
    using DistortionEffect::rightEyeCenter;
    using DistortionEffect::setNoseCenter;
    using DistortionEffect::noseCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
    using DistortionEffect::setScale;
    using DistortionEffect::scale;
};

} // namespace gurnbox
