#pragma once
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/filters/GaussianBlurFilter.h"
#include "effects/gpu/filters/ToonFilter.h"

namespace gurnbox {

// A cartoon look without the noise: a light blur first, then the toon
// filter's outlines and posterised colours. Each property belongs to one of
// the two passes and is forwarded to it.
class LFFSmoothToonEffect : public gpu::FilterGroup {
public:
    LFFSmoothToonEffect();
    static const gpu::EffectParameters& parameters();

    void setBlurSize(double pixels) { blur_->setBlurRadiusInPixels(pixels); }
    double blurSize() const { return blur_->blurRadiusInPixels(); }
    void setThreshold(double threshold) { toon_->setThreshold(threshold); }
    double threshold() const { return toon_->threshold(); }
    void setQuantizationLevels(double levels) { toon_->setQuantizationLevels(levels); }
    double quantizationLevels() const { return toon_->quantizationLevels(); }
    void setTexelWidth(double width) { toon_->setTexelWidth(width); }
    double texelWidth() const { return toon_->texelWidth(); }
    void setTexelHeight(double height) { toon_->setTexelHeight(height); }
    double texelHeight() const { return toon_->texelHeight(); }

    const std::shared_ptr<gpu::GaussianBlurFilter>& blurPass() const { return blur_; }
    const std::shared_ptr<gpu::ToonFilter>& toonPass() const { return toon_; }

private:
    std::shared_ptr<gpu::GaussianBlurFilter> blur_;
    std::shared_ptr<gpu::ToonFilter> toon_;
};

} // namespace gurnbox
