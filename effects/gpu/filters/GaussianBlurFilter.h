#pragma once
#include "effects/gpu/TwoPassFilter.h"

namespace gurnbox::gpu {

// A separable Gaussian blur: a horizontal then a vertical pass. The radius is
// the standard deviation in pixels; the kernel reaches three of them (up to
// 32 pixels) and is folded into pairs of linearly filtered taps, written
// into the shader as constants. Radius 0 leaves the picture as it is. With a
// tuned size the radius is in the tuned picture's pixels and grows with
// bigger frames.
class GaussianBlurFilter : public TwoPassFilter {
public:
    GaussianBlurFilter();
    static const EffectParameters& parameters();

    void setBlurRadiusInPixels(double radius);
    double blurRadiusInPixels() const { return radius_; }

    static constexpr int maximumReach = 32;

protected:
    void applyPixelScale(double factor) override;

private:
    double radius_ = 0;
    std::string fragment_;
};

} // namespace gurnbox::gpu
