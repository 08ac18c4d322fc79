#include "effects/gpu/filters/PixellateFilter.h"

#include "effects/gpu/filters/PixellateFilter.frag.glsl.h"

namespace gurnbox::gpu {

PixellateFilter::PixellateFilter() : PixellateFilter(std::string(glsl::PixellateFilterFragment))
{
    applyDefaults(parameters());
}

const EffectParameters& PixellateFilter::parameters()
{
    static const EffectParameters list{EffectParameter::number("fractionalWidthOfPixel", 0.05, 0.005, 0.5,
                                                               "width of a block as a share of the picture's width")};
    return list;
}

PixellateFilter::PixellateFilter(const std::string& fragmentShader) : ShaderFilter(fragmentShader)
{
    widthUniform_ = uniformLocation("fractionalWidthOfPixel");
    aspectUniform_ = uniformLocation("aspectRatio");
    setAspectRatio(1.0);
    declareNumber(
        QStringLiteral("fractionalWidthOfPixel"), [this](double w) { setFractionalWidthOfPixel(w); },
        [this] { return fractionalWidth_; });
}

void PixellateFilter::setFractionalWidthOfPixel(double width)
{
    // Blocks narrower than nothing would divide by zero in the shader.
    fractionalWidth_ = width > 0 ? width : 1e-6;
    setFloat(widthUniform_, fractionalWidth_);
}

void PixellateFilter::setAspectRatio(double ratio)
{
    aspectRatio_ = ratio;
    setFloat(aspectUniform_, ratio);
}

void PixellateFilter::newFrame(FrameTime time)
{
    // The shader works in the incoming texture's coordinates, so that
    // texture's own shape makes the blocks square.
    const QSize size = inputSize();
    if (!size.isEmpty())
        setAspectRatio(double(size.height()) / size.width());
    ShaderFilter::newFrame(time);
}

} // namespace gurnbox::gpu
