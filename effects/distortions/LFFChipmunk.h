#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Chipmunk cheeks: the band between the eyes and the eyes themselves squeezed
// along an eased profile, then the nose and mouth area blown up. Distances
// count y by 0.751174.
class LFFChipmunk : public DistortionEffect {
public:
    LFFChipmunk();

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
