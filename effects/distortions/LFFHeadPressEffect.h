#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Two right halves: the left half mirrors the right.
class LFFHeadPressEffect : public DistortionEffect {
public:
    LFFHeadPressEffect();
};

} // namespace gurnbox
