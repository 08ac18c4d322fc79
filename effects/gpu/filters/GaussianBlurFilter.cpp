#include "effects/gpu/filters/GaussianBlurFilter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "effects/gpu/ShaderSlots.h"
#include "effects/gpu/StandardShaders.h"
#include "effects/gpu/filters/GaussianBlur.glsl.h"

namespace gurnbox::gpu {
namespace {

struct Kernel {
    float centre = 1;
    std::vector<float> weights, offsets;
};

// Normalised Gaussian weights for 0..reach, with neighbouring taps merged
// into one sample between them so the texture unit's linear filtering does
// half of the work.
Kernel kernelFor(double sigma)
{
    Kernel kernel;
    if (sigma <= 0)
        return kernel;
    const int reach = std::clamp(int(std::ceil(3 * sigma)), 1, GaussianBlurFilter::maximumReach);
    std::vector<double> w(reach + 2, 0.0);
    double total = 0;
    for (int k = 0; k <= reach; ++k) {
        w[k] = std::exp(-double(k) * k / (2 * sigma * sigma));
        total += k == 0 ? w[k] : 2 * w[k];
    }
    kernel.centre = float(w[0] / total);
    for (int k = 1; k <= reach; k += 2) {
        const double pair = w[k] + w[k + 1];
        kernel.weights.push_back(float(pair / total));
        kernel.offsets.push_back(float((k * w[k] + (k + 1) * w[k + 1]) / pair));
    }
    return kernel;
}

// A float literal that reads back as exactly the same float.
std::string literal(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    std::string s = text;
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s;
}

// The kernel written into the shader: every tap unrolled with its weight and
// offset as constants. A loop over uniform arrays with a uniform bound costs
// llvmpipe several times the taps themselves; the sums are the same.
std::string fragmentFor(const Kernel& kernel)
{
    std::string taps;
    for (size_t k = 0; k < kernel.weights.size(); ++k) {
        const std::string offset = "stepSize * " + literal(kernel.offsets[k]);
        taps += "    sum += (texture2D(inputImageTexture, textureCoordinate + " + offset +
                ") +\n            texture2D(inputImageTexture, textureCoordinate - " + offset + ")) * " +
                literal(kernel.weights[k]) + ";\n";
    }
    return fillShaderSlots(glsl::GaussianBlur, {{"centreWeight", literal(kernel.centre)}, {"taps", taps}});
}

constexpr double defaultRadius = 2.0;

} // namespace

GaussianBlurFilter::GaussianBlurFilter()
    : TwoPassFilter(shaders::vertex, fragmentFor(kernelFor(defaultRadius)), shaders::vertex,
                    fragmentFor(kernelFor(defaultRadius)))
{
    declareNumber(
        "blurRadiusInPixels", [this](double r) { setBlurRadiusInPixels(r); }, [this] { return radius_; });
    applyDefaults(parameters());
}

const EffectParameters& GaussianBlurFilter::parameters()
{
    // Three deviations reach the kernel's limit at about 10 pixels.
    static const EffectParameters list{EffectParameter::number(
        "blurRadiusInPixels", defaultRadius, 0.0, 10.0,
        "standard deviation of the blur in pixels (of the tuned picture where one is set); 0 leaves the picture")};
    return list;
}

void GaussianBlurFilter::setBlurRadiusInPixels(double radius)
{
    radius_ = std::max(0.0, radius);
    applyPixelScale(pixelScaleFactor());
}

void GaussianBlurFilter::applyPixelScale(double factor)
{
    const std::string fragment = fragmentFor(kernelFor(radius_ * factor));
    if (fragment != fragment_) {
        replaceStagePrograms(shaders::vertex, fragment, shaders::vertex, fragment);
        fragment_ = fragment;
    }
}

} // namespace gurnbox::gpu
