#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A polar whirl: the angle about the middle squared.
class LFFPolarEffect : public DistortionEffect {
public:
    LFFPolarEffect();
};

} // namespace gurnbox
