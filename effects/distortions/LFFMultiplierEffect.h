#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// Twenty-five faces: the picture tiled five by five. A coordinate is
// reduced by 0.2 while above 0.2, so 0 stays 0 and 0.2 becomes 1.
class LFFMultiplierEffect : public DistortionEffect {
public:
    LFFMultiplierEffect();
};

} // namespace gurnbox
