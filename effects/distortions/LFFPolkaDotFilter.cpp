#include "effects/distortions/LFFPolkaDotFilter.h"

#include "effects/distortions/LFFPolkaDotFilter.frag.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFPolkaDotFilter::parameters()
{
    using P = gpu::EffectParameter;
    // Cells much finer than a hundredth of the width fall between the
    // pixels of a preview and leave it black.
    static const gpu::EffectParameters list =
        gpu::extended(PixellateFilter::parameters(),
                      {P::number("fractionalWidthOfPixel", 0.01, 0.01, 0.2,
                                 "width of a dot's cell as a share of the picture's width"),
                       P::number("dotScaling", 0.9, 0.2, 1.0, "diameter of a dot as a share of its cell")});
    return list;
}

// The shader measures distances with y counted in widths (p' and s'), so dots
// are round on any frame shape.
LFFPolkaDotFilter::LFFPolkaDotFilter() : PixellateFilter(std::string(glsl::LFFPolkaDotFilterFragment))
{
    dotScalingUniform_ = uniformLocation("dotScaling");
    declareNumber(
        QStringLiteral("dotScaling"), [this](double s) { setDotScaling(s); }, [this] { return dotScaling_; });
    applyDefaults(parameters());
}

void LFFPolkaDotFilter::setDotScaling(double scaling)
{
    dotScaling_ = scaling;
    setFloat(dotScalingUniform_, scaling);
}

} // namespace gurnbox
