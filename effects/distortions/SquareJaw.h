#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A square jaw: the cartoon squeeze on rows about a low centre.
class SquareJaw : public DistortionEffect {
public:
    SquareJaw();
    static const gpu::EffectParameters& parameters();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
