/*
 * Tints pixels towards a colour according to their distance from a centre. The vignette stage text
 * serves both as this filter's own shader and as a point stage for joining. Each setter stores its
 * value for the point stage and writes the matching uniform. centerX and centerY each rebuild the
 * whole centre point while keeping the other coordinate.
 */
#include "effects/gpu/filters/VignetteFilter.h"

#include "effects/gpu/filters/ColourProperty.h"
#include "effects/gpu/filters/VignetteStage.glsl.h"

namespace gurnbox::gpu {

VignetteFilter::VignetteFilter() : ShaderFilter(oneInputPointStageShader(glsl::VignetteStage))
{
    declareNumber(
        "start", [this](double v) { setStart(v); }, [this] { return start_; });
    declareNumber(
        "end", [this](double v) { setEnd(v); }, [this] { return end_; });
    declareNumber(
        "centerX",
        [this](double v) {
            setCenter({v, center_.y()});
        },
        [this] { return center_.x(); });
    declareNumber(
        "centerY",
        [this](double v) {
            setCenter({center_.x(), v});
        },
        [this] { return center_.y(); });
    // The colour property hands the current colour to colourFromProperty, and reads back as the
    // string from QColor::name, in the form #rrggbb.
    declareProperty(
        "color", [this](const QVariant& v) { setColor(colourFromProperty(v, color_)); },
        [this] { return QVariant(color_.name()); });
    applyDefaults(parameters());
}

const EffectParameters& VignetteFilter::parameters()
{
    using P = EffectParameter;
    // The tint's ramp needs start below end: their ranges do not overlap.
    static const EffectParameters list{
        P::number("start", 0.3, 0.0, 0.7, "distance from the centre where the tint begins"),
        P::number("end", 0.75, 0.75, 1.5, "distance from the centre where the tint is complete"),
        P::number("centerX", 0.5, 0.0, 1.0, "middle of the vignette across"),
        P::number("centerY", 0.5, 0.0, 1.0, "middle of the vignette down"),
        P::colour("color", Qt::black, "the colour of the edges"),
    };
    return list;
}

std::optional<PointStage> VignetteFilter::pointStage() const
{
    PointStage stage;
    stage.function = std::string(glsl::VignetteStage);
    // The point stage sends the stored values under the same uniform names the setters write, so a
    // joined pass draws the same way the separate one does.
    stage.uniforms = {
        {"vignetteCenter", std::array<float, 2>{float(center_.x()), float(center_.y())}},
        {"vignetteColor", rgbOf(color_)},
        {"vignetteStart", float(start_)},
        {"vignetteEnd", float(end_)},
    };
    return stage;
}

void VignetteFilter::setCenter(QPointF center)
{
    center_ = center;
    setPoint(uniformLocation("vignetteCenter"), center);
}

void VignetteFilter::setColor(const QColor& color)
{
    color_ = color;
    setVec3(uniformLocation("vignetteColor"), rgbOf(color));
}

void VignetteFilter::setStart(double start)
{
    start_ = start;
    setFloat("vignetteStart", start);
}

void VignetteFilter::setEnd(double end)
{
    end_ = end;
    setFloat("vignetteEnd", end);
}

} // namespace gurnbox::gpu
