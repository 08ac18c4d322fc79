#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Chipmunk cheeks: the band between the eyes and the eyes themselves squeezed
// along an eased profile, then the nose and mouth area blown up. Distances
// count y by 0.751174.
class LFFChipmunk : public DistortionEffect {
public:
    LFFChipmunk();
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
