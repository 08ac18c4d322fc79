#pragma once
#include "effects/gpu/TwoPassFilter.h"

namespace gurnbox::gpu {

// A separable Gaussian blur: a horizontal then a vertical pass. The radius is
// the standard deviation in pixels; the kernel reaches three of them (up to
// 32 pixels) and is folded into pairs of linearly filtered taps. Radius 0
// leaves the picture as it is.
class GaussianBlurFilter : public TwoPassFilter {
public:
    GaussianBlurFilter();

    void setBlurRadiusInPixels(double radius);
    double blurRadiusInPixels() const { return radius_; }

    static constexpr int maximumReach = 32;

private:
    double radius_ = 0;
};

} // namespace gurnbox::gpu
