#pragma once
#include <string_view>

#include "effects/gpu/TwoInputFilter.h"

namespace gurnbox::gpu {

// The standard blend modes: the chain's image at location 0 is the backdrop,
// the texture at location 1 the source. Separable modes composite as
// result = (1 − αs)·backdrop + αs·((1 − αb)·source + αb·B(backdrop, source)),
// so transparent parts of an overlay leave the image untouched.

// A separable mode B(b, s) under that rule.
class SeparableBlendFilter : public OneStageFilter {
protected:
    explicit SeparableBlendFilter(std::string_view blendFunction);
};

class MultiplyBlendFilter : public SeparableBlendFilter {
public:
    MultiplyBlendFilter();
};

class OverlayBlendFilter : public SeparableBlendFilter {
public:
    OverlayBlendFilter();
};

class ScreenBlendFilter : public SeparableBlendFilter {
public:
    ScreenBlendFilter();
};

class HardLightBlendFilter : public SeparableBlendFilter {
public:
    HardLightBlendFilter();
};

// Hue and saturation of the overlay with the luminosity of the image.
class ColorBlendFilter : public SeparableBlendFilter {
public:
    ColorBlendFilter();
};

// The overlay laid over the image by its alpha times `mix` (0..1).
class AlphaBlendFilter : public OneStageFilter {
public:
    AlphaBlendFilter();
    static const EffectParameters& parameters();
    double mix() const { return value(); }
    void setMix(double mix) { setValue(mix); }
};

} // namespace gurnbox::gpu
