#pragma once
#include "effects/gpu/TwoPassFilter.h"

namespace gurnbox {

// A wide separable blur: the first pass steps across, the second down, both
// with the same shaders. Its taps span ±blurSize/2 texels with at least
// nine taps, their weights interpolated from a fixed six-step falloff. With
// a tuned size, blurSize is in the tuned picture's texels and grows with
// bigger frames.
class StrongBlurFilter : public gpu::TwoPassFilter {
public:
    StrongBlurFilter();
    static const gpu::EffectParameters& parameters();

    double blurSize() const { return blurSize_; }
    // Resets the texel spacing to one texel and takes effect at the next frame.
    void setBlurSize(double blurSize);

protected:
    void applyPixelScale(double factor) override;

private:
    double blurSize_ = 1.0;
    GLint firstBlurSize_ = -1, secondBlurSize_ = -1;
};

} // namespace gurnbox
