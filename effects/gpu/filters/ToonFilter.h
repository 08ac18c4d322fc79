#pragma once
#include "effects/gpu/filters/NeighbourhoodFilter.h"

namespace gurnbox::gpu {

// A cartoon look: black outlines where the Sobel gradient of the luminance
// exceeds `threshold`, and every colour channel posterised to
// `quantizationLevels` steps.
class ToonFilter : public NeighbourhoodFilter {
public:
    ToonFilter();
    static const EffectParameters& parameters();

    void setThreshold(double threshold);
    double threshold() const { return threshold_; }
    void setQuantizationLevels(double levels);
    double quantizationLevels() const { return levels_; }

private:
    double threshold_ = 0;
    double levels_ = 0;
};

} // namespace gurnbox::gpu
