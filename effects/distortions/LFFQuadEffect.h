#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Four faces: the bottom-right quarter mirrored into every quarter.
class LFFQuadEffect : public DistortionEffect {
public:
    LFFQuadEffect();
};

} // namespace gurnbox
