#pragma once
#include <memory>

#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/filters/LuminanceFilter.h"
#include "effects/gpu/filters/NeighbourhoodFilter.h"

namespace gurnbox::gpu {

// Edges as a two-tone picture: a luminance pass, then an edge pass over the
// grey picture's 3 × 3 neighbourhood. The standard edge pass paints white
// where the Sobel gradient (times `edgeStrength`) reaches `threshold`, else
// black. A subclass may hand in its own edge shader; it gets the uniforms
// "threshold", "edgeStrength", "texelWidth" and "texelHeight".
class ThresholdEdgeDetectionFilter : public FilterGroup {
public:
    ThresholdEdgeDetectionFilter();
    explicit ThresholdEdgeDetectionFilter(const std::string& edgeFragmentShader);
    static const EffectParameters& parameters();

    void setThreshold(double threshold);
    double threshold() const { return threshold_; }
    void setEdgeStrength(double strength);
    double edgeStrength() const { return edgeStrength_; }
    void setTexelWidth(double width) { edges_->setTexelWidth(width); }
    void setTexelHeight(double height) { edges_->setTexelHeight(height); }
    const std::shared_ptr<NeighbourhoodFilter>& edgePass() const { return edges_; }

    // The standard edge shader.
    static const std::string& sobelThresholdFragment();

private:
    std::shared_ptr<LuminanceFilter> luminance_;
    std::shared_ptr<NeighbourhoodFilter> edges_;
    double threshold_ = 0;
    double edgeStrength_ = 0;
};

} // namespace gurnbox::gpu
