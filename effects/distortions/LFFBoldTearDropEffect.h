#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A bold tear-drop: rows squeezed left of a line, the right side drawn in
// and flattened.
class LFFBoldTearDropEffect : public DistortionEffect {
public:
    LFFBoldTearDropEffect();

    using DistortionEffect::setCenter;
    using DistortionEffect::center;
    using DistortionEffect::setRadius;
    using DistortionEffect::radius;
    using DistortionEffect::setScale;
    using DistortionEffect::scale;
};

} // namespace gurnbox
