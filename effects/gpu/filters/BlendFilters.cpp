#include "effects/gpu/filters/BlendFilters.h"

#include "effects/gpu/ShaderSlots.h"
#include "effects/gpu/filters/AlphaBlendStage.glsl.h"
#include "effects/gpu/filters/ColorBlend.glsl.h"
#include "effects/gpu/filters/HardLightBlend.glsl.h"
#include "effects/gpu/filters/MultiplyBlend.glsl.h"
#include "effects/gpu/filters/OverlayBlend.glsl.h"
#include "effects/gpu/filters/ScreenBlend.glsl.h"
#include "effects/gpu/filters/SeparableBlendStage.glsl.h"

namespace gurnbox::gpu {

SeparableBlendFilter::SeparableBlendFilter(std::string_view blendFunction)
    : OneStageFilter(fillShaderSlots(glsl::SeparableBlendStage, {{"blend", blendFunction}}), {})
{
}

MultiplyBlendFilter::MultiplyBlendFilter() : SeparableBlendFilter(glsl::MultiplyBlend) {}
OverlayBlendFilter::OverlayBlendFilter() : SeparableBlendFilter(glsl::OverlayBlend) {}
ScreenBlendFilter::ScreenBlendFilter() : SeparableBlendFilter(glsl::ScreenBlend) {}
// Hard light is overlay with the roles of the two layers exchanged.
HardLightBlendFilter::HardLightBlendFilter() : SeparableBlendFilter(glsl::HardLightBlend) {}
// Non-separable "color" mode: the overlay's hue and saturation at the
// image's luminosity (Rec. 601 weights, clipped into gamut).
ColorBlendFilter::ColorBlendFilter() : SeparableBlendFilter(glsl::ColorBlend) {}

AlphaBlendFilter::AlphaBlendFilter() : OneStageFilter(std::string(glsl::AlphaBlendStage), parameters()) {}

const EffectParameters& AlphaBlendFilter::parameters()
{
    static const EffectParameters list{
        EffectParameter::number("mix", 0.5, 0.0, 1.0, "share of the overlay laid over the picture, times its alpha")};
    return list;
}

} // namespace gurnbox::gpu
