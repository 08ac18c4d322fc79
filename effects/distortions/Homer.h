#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A cartoon head: the middle columns squeezed, the outer ones kept.
class Homer : public DistortionEffect {
public:
    Homer();

    using DistortionEffect::center;
    using DistortionEffect::setCenter;
};

} // namespace gurnbox
