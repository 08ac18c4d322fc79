/*
 * Chains a Gaussian blur into the toon filter inside one group. It publishes five numeric
 * properties: blurSize drives the blur pass and the other four drive the toon pass. Both passes
 * take the sample-face size as their pixel scale, so their pixel-sized settings grow on bigger
 * pictures.
 */
#include "effects/stylised/LFFSmoothToonEffect.h"

#include "effects/stylised/StylisedEffects.h"

namespace gurnbox {

LFFSmoothToonEffect::LFFSmoothToonEffect()
    : blur_(std::make_shared<gpu::GaussianBlurFilter>()), toon_(std::make_shared<gpu::ToonFilter>())
{
    // Blur radius and outline width are tuned on the sample faces.
    blur_->setPixelScale({tunedOnSampleFace});
    toon_->setPixelScale({tunedOnSampleFace});
    addFilter(blur_);
    addFilter(toon_);
    // The blur's output feeds the toon's input. Frames enter at the blur and leave from the toon.
    blur_->addTarget(toon_->asInput());
    setInitialFilters({blur_});
    setTerminalFilter(toon_);

    declareNumber(
        "blurSize", [this](double v) { setBlurSize(v); }, [this] { return blurSize(); });
    declareNumber(
        "threshold", [this](double v) { setThreshold(v); }, [this] { return threshold(); });
    declareNumber(
        "quantizationLevels", [this](double v) { setQuantizationLevels(v); }, [this] { return quantizationLevels(); });
    declareNumber(
        "texelWidth", [this](double v) { setTexelWidth(v); }, [this] { return texelWidth(); });
    declareNumber(
        "texelHeight", [this](double v) { setTexelHeight(v); }, [this] { return texelHeight(); });
    // This runs after every property is declared, so each default can reach its setter above.
    applyDefaults(parameters());
}

const gpu::EffectParameters& LFFSmoothToonEffect::parameters()
{
    using P = gpu::EffectParameter;
    // This is the toon filter's own list with blurSize added, built once on first call.
    static const gpu::EffectParameters list = gpu::extended(
        gpu::ToonFilter::parameters(),
        {P::number("blurSize", 0.5, 0.0, 8.0,
                   "blur before the outlines, in pixels of the sample faces (more on bigger pictures); 0 none")});
    return list;
}

} // namespace gurnbox
