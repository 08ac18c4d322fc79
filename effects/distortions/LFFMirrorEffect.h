#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Two top halves: the lower half of the rows mirrors the upper.
class LFFMirrorEffect : public DistortionEffect {
public:
    LFFMirrorEffect();
};

} // namespace gurnbox
