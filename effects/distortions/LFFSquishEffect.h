#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A squish: the square root of the radius, shrinking the middle.
class LFFSquishEffect : public DistortionEffect {
public:
    LFFSquishEffect();
};

} // namespace gurnbox
