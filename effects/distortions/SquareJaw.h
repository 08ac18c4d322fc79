#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A square jaw: the cartoon squeeze on rows about a low centre.
class SquareJaw : public DistortionEffect {
public:
    SquareJaw();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
