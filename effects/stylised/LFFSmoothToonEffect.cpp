#include "effects/stylised/LFFSmoothToonEffect.h"

namespace gurnbox {

LFFSmoothToonEffect::LFFSmoothToonEffect()
    : blur_(std::make_shared<gpu::GaussianBlurFilter>()), toon_(std::make_shared<gpu::ToonFilter>())
{
    addFilter(blur_);
    addFilter(toon_);
    blur_->addTarget(toon_->asInput());
    setInitialFilters({blur_});
    setTerminalFilter(toon_);

    declareNumber("blurSize", [this](double v) { setBlurSize(v); }, [this] { return blurSize(); });
    declareNumber("threshold", [this](double v) { setThreshold(v); }, [this] { return threshold(); });
    declareNumber(
        "quantizationLevels", [this](double v) { setQuantizationLevels(v); }, [this] { return quantizationLevels(); });
    declareNumber("texelWidth", [this](double v) { setTexelWidth(v); }, [this] { return texelWidth(); });
    declareNumber("texelHeight", [this](double v) { setTexelHeight(v); }, [this] { return texelHeight(); });

    setBlurSize(0.5);
    setThreshold(0.2);
    setQuantizationLevels(10);
}

} // namespace gurnbox
