#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Two left halves: the right half mirrors the left.
class LFFReflectionEffect : public DistortionEffect {
public:
    LFFReflectionEffect();
};

} // namespace gurnbox
