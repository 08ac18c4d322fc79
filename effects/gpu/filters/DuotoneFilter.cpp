/*
 * Maps luminance onto a two-colour ramp, keeping each of its three settings both in a member and
 * in a shader uniform, and offering the same settings as a point stage. Colour properties are read
 * through colourFromProperty, which accepts text or a QColor, and are reported back as colour
 * names. The constructor declares all three properties before loading the listed defaults.
 */
#include "effects/gpu/filters/DuotoneFilter.h"

#include "effects/gpu/filters/ColourProperty.h"
#include "effects/gpu/filters/DuotoneStage.glsl.h"

namespace gurnbox::gpu {
// The shader weighs luminance by Rec. 709, as the saturation filter does.
DuotoneFilter::DuotoneFilter() : ShaderFilter(oneInputPointStageShader(glsl::DuotoneStage))
{
    declareProperty(
        "shadowColor", [this](const QVariant& v) { setShadowColor(colourFromProperty(v, shadow_)); },
        [this] { return QVariant(shadow_.name()); });
    declareProperty(
        "highlightColor", [this](const QVariant& v) { setHighlightColor(colourFromProperty(v, highlight_)); },
        [this] { return QVariant(highlight_.name()); });
    declareNumber(
        "intensity", [this](double v) { setIntensity(v); }, [this] { return intensity_; });
    // Comes after the three declarations, so the defaults are loaded with every property already
    // declared.
    applyDefaults(parameters());
}

const EffectParameters& DuotoneFilter::parameters()
{
    using P = EffectParameter;
    static const EffectParameters list{
        P::colour("shadowColor", QColor(0x1b, 0x1f, 0x4b), "the colour black turns into"),
        P::colour("highlightColor", QColor(0xf6, 0xc1, 0x77), "the colour white turns into"),
        P::number("intensity", 1.0, 0.0, 1.0, "how much of the duotone replaces the picture: 0 none, 1 all"),
    };
    return list;
}

std::optional<PointStage> DuotoneFilter::pointStage() const
{
    PointStage stage;
    stage.function = std::string(glsl::DuotoneStage);
    // The stage is built from the member values rather than from the uniform set, so it follows
    // the latest setter calls.
    stage.uniforms = {
        {"shadowColor", rgbOf(shadow_)},
        {"highlightColor", rgbOf(highlight_)},
        {"intensity", float(intensity_)},
    };
    return stage;
}

void DuotoneFilter::setShadowColor(const QColor& color)
{
    shadow_ = color;
    // The member is updated before the uniform, so the property getter, pointStage and the shader
    // all report the same colour.
    setVec3(uniformLocation("shadowColor"), rgbOf(color));
}

void DuotoneFilter::setHighlightColor(const QColor& color)
{
    highlight_ = color;
    setVec3(uniformLocation("highlightColor"), rgbOf(color));
}

void DuotoneFilter::setIntensity(double intensity)
{
    intensity_ = intensity;
    setFloat("intensity", intensity);
}

} // namespace gurnbox::gpu
