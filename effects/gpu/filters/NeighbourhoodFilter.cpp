#include "effects/gpu/filters/NeighbourhoodFilter.h"

namespace gurnbox::gpu {

NeighbourhoodFilter::NeighbourhoodFilter(const std::string& fragmentShader) : ShaderFilter(fragmentShader)
{
    widthUniform_ = uniformLocation("texelWidth");
    heightUniform_ = uniformLocation("texelHeight");
    declareNumber("texelWidth", [this](double w) { setTexelWidth(w); }, [this] { return texelWidth_; });
    declareNumber("texelHeight", [this](double h) { setTexelHeight(h); }, [this] { return texelHeight_; });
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
        if (!widthSet_) {
            texelWidth_ = 1.0 / input.width();
            setFloat(widthUniform_, texelWidth_);
        }
        if (!heightSet_) {
            texelHeight_ = 1.0 / input.height();
            setFloat(heightUniform_, texelHeight_);
        }
    }
    ShaderFilter::newFrame(time);
}

} // namespace gurnbox::gpu
