/*
 * Runs a fragment shader over each pixel's neighbours and keeps the shader's texelWidth and
 * texelHeight uniforms in step with the input. Until a caller sets them, each frame works them out
 * from the input size, the neighbour step and the pixel scale. Setting either one by hand fixes it
 * for good, because the set flags are never cleared. sobelFragment fills the shared Sobel template
 * for subclasses.
 */
#include "effects/gpu/filters/NeighbourhoodFilter.h"

#include "effects/gpu/ShaderSlots.h"
#include "effects/gpu/filters/Sobel.glsl.h"

namespace gurnbox::gpu {

NeighbourhoodFilter::NeighbourhoodFilter(const std::string& fragmentShader) : ShaderFilter(fragmentShader)
{
    // The locations are looked up once here, and setFloat writes through them on each change.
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
    return fillShaderSlots(glsl::Sobel,
                           {{"declarations", declarations}, {"luminance", luminanceOf}, {"output", output}});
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
        // Example: a step of 1 and a scale of 2 on a 1000 × 500 input give texelWidth 0.002 and
        // texelHeight 0.004, so neighbours are read two pixels apart in both directions.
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
