/*
 * Builds per-pixel colour filters from a single colour expression, which yields two shader texts:
 * a full fragment shader for drawing alone, and a point stage for joining with neighbouring point
 * passes. OneValueFilter ties one float uniform to one declared property, whose name is taken from
 * the first parameter. The contrast, saturation and opacity filters each supply an expression and
 * a range. The inversion filter has no value at all.
 */
#include "effects/gpu/filters/ToneFilters.h"

#include "effects/gpu/ShaderSlots.h"
#include "effects/gpu/filters/OneColour.glsl.h"
#include "effects/gpu/filters/OneColourStage.glsl.h"

namespace gurnbox::gpu {
namespace {
// A filter that works out each pixel's colour from its own colour alone:
// `colour` is the output in terms of `color` and the uniform `value` names.
std::string oneColourShader(std::string_view value, std::string_view colour)
{
    // An empty uniform name adds no declaration, which is how the inversion shader, with no
    // uniform, is built.
    const std::string declarations = value.empty() ? std::string() : "uniform float " + std::string(value) + ";";
    return fillShaderSlots(glsl::OneColour, {{"declarations", declarations}, {"colour", colour}});
}

// The same colour as a point stage, the uniform becoming its value.
std::string oneColourStage(std::string_view value, std::string_view colour)
{
    // When no uniform is given, the stage's value slot falls back to the name "value".
    return fillShaderSlots(glsl::OneColourStage, {{"value", value.empty() ? "value" : value}, {"colour", colour}});
}

constexpr std::string_view invertedColour = "vec4(1.0 - color.rgb, color.a)";
} // namespace

OneValueFilter::OneValueFilter(std::string_view colour, const char* uniform, const EffectParameters& parameters)
    : ShaderFilter(oneColourShader(uniform, colour)), stage_(oneColourStage(uniform, colour))
{
    // The property name comes from parameters.front(), so the first parameter must name this
    // filter's one value. The uniform, however, is looked up by the separate uniform argument.
    uniform_ = uniformLocation(uniform);
    declareNumber(
        parameters.front().name, [this](double v) { setValue(v); }, [this] { return value_; });
    applyDefaults(parameters);
}

void OneValueFilter::setValue(double value)
{
    value_ = value;
    setFloat(uniform_, value);
}

std::optional<PointStage> OneValueFilter::pointStage() const
{
    PointStage stage;
    stage.function = stage_;
    // The stage carries the current value as a float, so a joined pass uses whatever setValue last
    // stored.
    stage.value = float(value_);
    return stage;
}

ContrastFilter::ContrastFilter()
    : OneValueFilter("vec4((color.rgb - vec3(0.5)) * contrast + vec3(0.5), color.a)", "contrast", parameters())
{
}
const EffectParameters& ContrastFilter::parameters()
{
    static const EffectParameters list{EffectParameter::number(
        "contrast", 1.0, 0.5, 2.0, "spread of the colours about middle grey: 1 leaves the picture, below 1 flattens")};
    return list;
}

// Luminance weights of Rec. 709.
SaturationFilter::SaturationFilter()
    : OneValueFilter("vec4(mix(vec3(dot(color.rgb, vec3(0.2125, 0.7154, 0.0721))), color.rgb, saturation), color.a)",
                     "saturation", parameters())
{
}

const EffectParameters& SaturationFilter::parameters()
{
    static const EffectParameters list{EffectParameter::number(
        "saturation", 1.0, 0.0, 2.0, "colourfulness: 0 grey, 1 the picture, above 1 stronger colours")};
    return list;
}

OpacityFilter::OpacityFilter() : OneValueFilter("vec4(color.rgb, color.a * opacity)", "opacity", parameters()) {}

const EffectParameters& OpacityFilter::parameters()
{
    // Below a tenth the picture is as good as gone.
    static const EffectParameters list{
        EffectParameter::number("opacity", 1.0, 0.1, 1.0, "how opaque the picture stays: 1 as it is")};
    return list;
}

ColorInvertFilter::ColorInvertFilter() : ShaderFilter(oneColourShader("", invertedColour)) {}

std::optional<PointStage> ColorInvertFilter::pointStage() const
{
    PointStage stage;
    stage.function = oneColourStage("", invertedColour);
    return stage;
}

} // namespace gurnbox::gpu
