#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// An onion head: columns squeezed towards the sides, rows waved.
class LFFOnionFilter : public DistortionEffect {
public:
    LFFOnionFilter();
};

} // namespace gurnbox
