#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A vortex: every pixel samples along its ray from the centre, with an
// offset that grows towards the centre. The centre itself has no ray and
// shows the centre pixel.
class LFFPolarDistortionEffect : public DistortionEffect {
public:
    LFFPolarDistortionEffect();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setScale;
};

} // namespace gurnbox
