#pragma once
#include <QColor>

#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// Maps each pixel's luminance onto a ramp between two colours: black
// becomes `shadowColor`, white `highlightColor`. `intensity` mixes the
// original back in (1 = full duotone).
// Properties: "shadowColor", "highlightColor" ("#RRGGBB") and "intensity".
class DuotoneFilter : public ShaderFilter {
public:
    DuotoneFilter();

    void setShadowColor(const QColor& color);
    void setHighlightColor(const QColor& color);
    void setIntensity(double intensity);

private:
    QColor shadow_{QColor(0x1b, 0x1f, 0x4b)};
    QColor highlight_{QColor(0xf6, 0xc1, 0x77)};
    double intensity_ = 1.0;
};

} // namespace gurnbox::gpu
