#include "effects/gpu/filters/VignetteFilter.h"

#include "effects/gpu/filters/ColourProperty.h"

namespace gurnbox::gpu {
namespace {
const char* fragment = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform vec2 vignetteCenter;
uniform vec3 vignetteColor;
uniform float vignetteStart;
uniform float vignetteEnd;
void main()
{
    vec4 color = texture2D(inputImageTexture, textureCoordinate);
    float reach = smoothstep(vignetteStart, vignetteEnd, distance(textureCoordinate, vignetteCenter));
    gl_FragColor = vec4(mix(color.rgb, vignetteColor, reach), color.a);
}
)";
} // namespace

VignetteFilter::VignetteFilter() : ShaderFilter(fragment)
{
    setCenter(center_);
    setColor(color_);
    setStart(start_);
    setEnd(end_);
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
    declareProperty(
        "color", [this](const QVariant& v) { setColor(colourFromProperty(v, color_)); },
        [this] { return QVariant(color_.name()); });
}

void VignetteFilter::setCenter(QPointF center)
{
    center_ = center;
    setPoint(uniformLocation("vignetteCenter"), center);
}

void VignetteFilter::setColor(const QColor& color)
{
    color_ = color;
    setVec3(uniformLocation("vignetteColor"), {float(color.redF()), float(color.greenF()), float(color.blueF())});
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
