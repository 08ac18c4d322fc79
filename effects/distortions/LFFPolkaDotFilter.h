#pragma once
#include "effects/gpu/filters/PixellateFilter.h"

namespace gurnbox {

// Polka dots: the picture pixellated into cells 0.01 of its width, each drawn
// as a round dot of its middle colour (dotScaling of the cell wide) on black.
class LFFPolkaDotFilter : public gpu::PixellateFilter {
public:
    LFFPolkaDotFilter();
    static const gpu::EffectParameters& parameters();

    void setDotScaling(double scaling);
    double dotScaling() const { return dotScaling_; }

private:
    double dotScaling_ = 0;
    GLint dotScalingUniform_ = -1;
};

} // namespace gurnbox
