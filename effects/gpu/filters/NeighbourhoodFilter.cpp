#include "effects/gpu/filters/NeighbourhoodFilter.h"

namespace gurnbox::gpu {

NeighbourhoodFilter::NeighbourhoodFilter(const std::string& fragmentShader) : ShaderFilter(fragmentShader)
{
    widthUniform_ = uniformLocation("texelWidth");
    heightUniform_ = uniformLocation("texelHeight");
    declareNumber(
        "texelWidth", [this](double w) { setTexelWidth(w); }, [this] { return texelWidth_; });
    declareNumber(
        "texelHeight", [this](double h) { setTexelHeight(h); }, [this] { return texelHeight_; });
}

const EffectParameters& NeighbourhoodFilter::parameters()
{
    using P = EffectParameter;
    static const EffectParameters list{
        P::followsPicture("texelWidth", 0.0005, 0.02,
                          "distance between neighbours across, in picture widths; one pixel (scaled) until set"),
        P::followsPicture("texelHeight", 0.0005, 0.02,
                          "distance between neighbours down, in picture heights; one pixel (scaled) until set"),
    };
    return list;
}

std::string NeighbourhoodFilter::sobelFragment(const std::string& declarations, const std::string& luminanceOf,
                                               const std::string& output)
{
    return R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform float texelWidth;
uniform float texelHeight;
)" + declarations +
           R"(
float luminanceAt(vec2 offset)
{
    vec4 c = texture2D(inputImageTexture, textureCoordinate + offset * vec2(texelWidth, texelHeight));
    return )" +
           luminanceOf + R"(;
}
void main()
{
    vec4 colour = texture2D(inputImageTexture, textureCoordinate);
    float topLeft = luminanceAt(vec2(-1.0, -1.0));
    float top = luminanceAt(vec2(0.0, -1.0));
    float topRight = luminanceAt(vec2(1.0, -1.0));
    float left = luminanceAt(vec2(-1.0, 0.0));
    float right = luminanceAt(vec2(1.0, 0.0));
    float bottomLeft = luminanceAt(vec2(-1.0, 1.0));
    float bottom = luminanceAt(vec2(0.0, 1.0));
    float bottomRight = luminanceAt(vec2(1.0, 1.0));
    float h = -topLeft - 2.0 * top - topRight + bottomLeft + 2.0 * bottom + bottomRight;
    float v = -bottomLeft - 2.0 * left - topLeft + bottomRight + 2.0 * right + topRight;
    )" + output +
           R"(
}
)";
}

void NeighbourhoodFilter::setTexelWidth(double width)
{
    widthSet_ = true;
    texelWidth_ = width;
    setFloat(widthUniform_, width);
}

void NeighbourhoodFilter::setTexelHeight(double height)
{
    heightSet_ = true;
    texelHeight_ = height;
    setFloat(heightUniform_, height);
}

void NeighbourhoodFilter::newFrame(FrameTime time)
{
    const QSize input = inputSize();
    if (!input.isEmpty()) {
        const double step = neighbourStep_ * pixelScaleFactor();
        if (!widthSet_) {
            texelWidth_ = step / input.width();
            setFloat(widthUniform_, texelWidth_);
        }
        if (!heightSet_) {
            texelHeight_ = step / input.height();
            setFloat(heightUniform_, texelHeight_);
        }
    }
    ShaderFilter::newFrame(time);
}

} // namespace gurnbox::gpu
