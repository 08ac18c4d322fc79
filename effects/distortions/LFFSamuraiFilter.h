#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// The samurai: columns bowed in and out with a cosine down the rows.
class LFFSamuraiFilter : public DistortionEffect {
public:
    LFFSamuraiFilter();
};

} // namespace gurnbox
