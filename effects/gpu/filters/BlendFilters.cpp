#include "effects/gpu/filters/BlendFilters.h"

#include "effects/gpu/ShaderSlots.h"
#include "effects/gpu/filters/AlphaBlend.frag.glsl.h"
#include "effects/gpu/filters/ColorBlend.glsl.h"
#include "effects/gpu/filters/HardLightBlend.glsl.h"
#include "effects/gpu/filters/MultiplyBlend.glsl.h"
#include "effects/gpu/filters/OverlayBlend.glsl.h"
#include "effects/gpu/filters/ScreenBlend.glsl.h"
#include "effects/gpu/filters/SeparableBlend.glsl.h"

namespace gurnbox::gpu {
namespace {

// Wraps a separable blend function B(b, s) in the common compositing rule.
std::string separableBlend(std::string_view blendFunction)
{
    return fillShaderSlots(glsl::SeparableBlend, {{"blend", blendFunction}});
}

} // namespace

MultiplyBlendFilter::MultiplyBlendFilter() : TwoInputFilter(separableBlend(glsl::MultiplyBlend)) {}
OverlayBlendFilter::OverlayBlendFilter() : TwoInputFilter(separableBlend(glsl::OverlayBlend)) {}
ScreenBlendFilter::ScreenBlendFilter() : TwoInputFilter(separableBlend(glsl::ScreenBlend)) {}
// Hard light is overlay with the roles of the two layers exchanged.
HardLightBlendFilter::HardLightBlendFilter() : TwoInputFilter(separableBlend(glsl::HardLightBlend)) {}
// Non-separable "color" mode: the overlay's hue and saturation at the
// image's luminosity (Rec. 601 weights, clipped into gamut).
ColorBlendFilter::ColorBlendFilter() : TwoInputFilter(separableBlend(glsl::ColorBlend)) {}

AlphaBlendFilter::AlphaBlendFilter() : TwoInputFilter(std::string(glsl::AlphaBlendFragment))
{
    mixUniform_ = uniformLocation("mixturePercent");
    declareNumber(
        "mix", [this](double v) { setMix(v); }, [this] { return mix_; });
    applyDefaults(parameters());
}

const EffectParameters& AlphaBlendFilter::parameters()
{
    static const EffectParameters list{
        EffectParameter::number("mix", 0.5, 0.0, 1.0, "share of the overlay laid over the picture, times its alpha")};
    return list;
}

void AlphaBlendFilter::setMix(double mix)
{
    mix_ = mix;
    setFloat(mixUniform_, mix);
}

} // namespace gurnbox::gpu
