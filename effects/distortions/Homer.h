#pragma once
#include "effects/distortions/DistortionEffect.h"

namespace gurnbox {

// A cartoon head: the middle columns squeezed, the outer ones kept.
class Homer : public DistortionEffect {
public:
    Homer();

    using DistortionEffect::setCenter;
    using DistortionEffect::center;
};

} // namespace gurnbox
