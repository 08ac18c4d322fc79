#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// The radial magnifier: inside radius R of the centre, the pixel at distance
// d samples c + (p − c)·k² with k = 1 − scale·(R − d)/R, enlarging the middle
// by up to 1/(1 − scale)² and fading to nothing at R (strictly inside only).
// Six members share it and differ only in their defaults.
class RadialMagnifier : public DistortionEffect {
public:
    using DistortionEffect::center;
    using DistortionEffect::radius;
    using DistortionEffect::scale;
    using DistortionEffect::setCenter;
    using DistortionEffect::setRadius;
    using DistortionEffect::setScale;

protected:
    explicit RadialMagnifier(const gpu::EffectParameters& parameters);
    // A member's description: the same lens with its own defaults.
    static gpu::EffectParameters lens(QPointF center, double radius, double scale);
};

} // namespace gurnbox
