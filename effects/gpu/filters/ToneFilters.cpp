#include "effects/gpu/filters/ToneFilters.h"

namespace gurnbox::gpu {
namespace {
std::string oneColourShader(const char* declarations, const char* expression)
{
    return std::string(R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
)") + declarations +
           R"(
void main()
{
    vec4 color = texture2D(inputImageTexture, textureCoordinate);
    gl_FragColor = )" +
           expression + R"(;
}
)";
}
} // namespace

OneValueFilter::OneValueFilter(const std::string& fragment, const char* uniform, const QString& property,
                               double initial)
    : ShaderFilter(fragment)
{
    uniform_ = uniformLocation(uniform);
    setValue(initial);
    declareNumber(
        property, [this](double v) { setValue(v); }, [this] { return value_; });
}

void OneValueFilter::setValue(double value)
{
    value_ = value;
    setFloat(uniform_, value);
}

ContrastFilter::ContrastFilter()
    : OneValueFilter(
          oneColourShader("uniform float contrast;", "vec4((color.rgb - vec3(0.5)) * contrast + vec3(0.5), color.a)"),
          "contrast", "contrast", 1.0)
{
}

// Luminance weights of Rec. 709.
SaturationFilter::SaturationFilter()
    : OneValueFilter(oneColourShader("uniform float saturation;",
                                     "vec4(mix(vec3(dot(color.rgb, vec3(0.2125, 0.7154, 0.0721))), color.rgb, "
                                     "saturation), color.a)"),
                     "saturation", "saturation", 1.0)
{
}

OpacityFilter::OpacityFilter()
    : OneValueFilter(oneColourShader("uniform float opacity;", "vec4(color.rgb, color.a * opacity)"), "opacity",
                     "opacity", 1.0)
{
}

ColorInvertFilter::ColorInvertFilter() : ShaderFilter(oneColourShader("", "vec4(1.0 - color.rgb, color.a)")) {}

} // namespace gurnbox::gpu
