#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A grotesque: the radius grown exponentially from the middle out.
class Grotesque : public DistortionEffect {
public:
    Grotesque();
};

} // namespace gurnbox
