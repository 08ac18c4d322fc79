#pragma once
#include <QColor>

#include "effects/gpu/PointStage.h"
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// Maps each pixel's luminance onto a ramp between two colours: black
// becomes `shadowColor`, white `highlightColor`. `intensity` mixes the
// original back in (1 = full duotone).
// Properties: "shadowColor", "highlightColor" ("#RRGGBB") and "intensity".
class DuotoneFilter : public ShaderFilter, public PointStagePass {
public:
    DuotoneFilter();
    static const EffectParameters& parameters();
    std::optional<PointStage> pointStage() const override;

    void setShadowColor(const QColor& color);
    void setHighlightColor(const QColor& color);
    void setIntensity(double intensity);

private:
    QColor shadow_;
    QColor highlight_;
    double intensity_ = 0;
};

} // namespace gurnbox::gpu
