#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Censored: blocks of 0.02 by 0.02, each showing its first corner.
class LFFCensoredEffect : public DistortionEffect {
public:
    LFFCensoredEffect();
};

} // namespace gurnbox
