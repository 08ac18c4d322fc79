#pragma once
#include <optional>
#include <string_view>

#include "effects/gpu/PointStage.h"
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// A single-input filter with one float uniform exposed as the one described
// property.
class OneValueFilter : public ShaderFilter, public PointStagePass {
public:
    double value() const { return value_; }
    void setValue(double value);
    std::optional<PointStage> pointStage() const override;

protected:
    // The output colour is `colour`, an expression in `color` (the pixel)
    // and the uniform named `uniform`.
    OneValueFilter(std::string_view colour, const char* uniform, const EffectParameters& parameters);

private:
    std::string stage_;
    double value_ = 0;
    GLint uniform_ = -1;
};

// (colour − 0.5)·contrast + 0.5; 1 leaves the picture unchanged.
class ContrastFilter : public OneValueFilter {
public:
    ContrastFilter();
    static const EffectParameters& parameters();
    void setContrast(double contrast) { setValue(contrast); }
    double contrast() const { return value(); }
};

// Mixes between the grey of the pixel's luminance (0) and the pixel (1);
// above 1 it pushes colours further apart.
class SaturationFilter : public OneValueFilter {
public:
    SaturationFilter();
    static const EffectParameters& parameters();
    void setSaturation(double saturation) { setValue(saturation); }
    double saturation() const { return value(); }
};

// Multiplies alpha by `opacity`.
class OpacityFilter : public OneValueFilter {
public:
    OpacityFilter();
    static const EffectParameters& parameters();
    void setOpacity(double opacity) { setValue(opacity); }
    double opacity() const { return value(); }
};

// 1 − rgb; alpha kept.
class ColorInvertFilter : public ShaderFilter, public PointStagePass {
public:
    ColorInvertFilter();
    std::optional<PointStage> pointStage() const override;
};

} // namespace gurnbox::gpu
