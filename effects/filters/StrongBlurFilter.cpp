#include "effects/filters/StrongBlurFilter.h"

#include <cmath>

#include "effects/filters/StrongBlurFilter.frag.glsl.h"
#include "effects/filters/StrongBlurFilter.vert.glsl.h"

namespace gurnbox {

// The sampling plan is the same for every fragment, so the vertex stage works
// it out once and hands it on. Loops in this shading language need a constant
// bound; the real count ends the fragment stage's loop early, and the bound
// covers blur sizes up to about 8000 texels.
StrongBlurFilter::StrongBlurFilter()
    : TwoPassFilter(std::string(glsl::StrongBlurFilterVertex), std::string(glsl::StrongBlurFilterFragment),
                    std::string(glsl::StrongBlurFilterVertex), std::string(glsl::StrongBlurFilterFragment))
{
    firstBlurSize_ = uniformLocation("blurSize");
    secondBlurSize_ = secondStageUniformLocation("blurSize");
    declareNumber(
        "blurSize", [this](double size) { setBlurSize(size); }, [this] { return blurSize_; });
    applyDefaults(parameters());
}

const gpu::EffectParameters& StrongBlurFilter::parameters()
{
    static const gpu::EffectParameters list{gpu::EffectParameter::number(
        "blurSize", 1.0, 0.0, 200.0,
        "span of the blur in pixels (of the tuned picture where one is set), at least nine taps wide")};
    return list;
}

void StrongBlurFilter::setBlurSize(double blurSize)
{
    blurSize_ = blurSize;
    setTexelSpacingMultiplier(1.0);
    updateTexelOffsets(outputFrameSize());
    applyPixelScale(pixelScaleFactor());
}

void StrongBlurFilter::applyPixelScale(double factor)
{
    const double size = blurSize_ * factor;
    // Taps about two texels apart over a wide span: on a copy reduced until
    // the span is about 16 to 32 of its texels the result stays within a
    // couple of levels of the full-size blur, at a fraction of its cost.
    chooseReducedHalvings(size >= 32 ? int(std::floor(std::log2(size / 16))) : 0);
    // Two full-size texels apart, the taps would read every texel of the
    // reduced copy many times over (hundreds of taps for a 12-megapixel
    // photo). Spread to about one reduced texel apart, fewer taps cover the
    // same span with the same falloff.
    const int halvings = reducedHalvings();
    const double spread = halvings > 1 ? std::ldexp(1.0, halvings - 1) : 1.0;
    setTexelSpacingMultiplier(spread);
    setFloat(firstBlurSize_, size / spread);
    setSecondStageFloat(secondBlurSize_, size / spread);
}

} // namespace gurnbox
