#include "effects/gpu/filters/GaussianBlurFilter.h"

#include <algorithm>
#include <cmath>

#include "effects/gpu/StandardShaders.h"

namespace gurnbox::gpu {
namespace {

constexpr int maximumPairs = GaussianBlurFilter::maximumReach / 2;

const std::string& blurFragment()
{
    static const std::string text = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform float texelWidthOffset;
uniform float texelHeightOffset;
uniform float centreWeight;
uniform float pairWeights[)" + std::to_string(maximumPairs) + R"(];
uniform float pairOffsets[)" + std::to_string(maximumPairs) + R"(];
uniform int pairCount;
void main()
{
    vec2 stepSize = vec2(texelWidthOffset, texelHeightOffset);
    vec4 sum = texture2D(inputImageTexture, textureCoordinate) * centreWeight;
    for (int k = 0; k < )" + std::to_string(maximumPairs) + R"(; ++k) {
        if (k >= pairCount)
            break;
        vec2 offset = stepSize * pairOffsets[k];
        sum += (texture2D(inputImageTexture, textureCoordinate + offset) +
                texture2D(inputImageTexture, textureCoordinate - offset)) * pairWeights[k];
    }
    gl_FragColor = sum;
}
)";
    return text;
}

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

} // namespace

GaussianBlurFilter::GaussianBlurFilter()
    : TwoPassFilter(shaders::vertex, blurFragment(), shaders::vertex, blurFragment())
{
    first_ = {uniformLocation("centreWeight"), uniformLocation("pairWeights"), uniformLocation("pairOffsets"),
              uniformLocation("pairCount")};
    second_ = {secondStageUniformLocation("centreWeight"), secondStageUniformLocation("pairWeights"),
               secondStageUniformLocation("pairOffsets"), secondStageUniformLocation("pairCount")};
    declareNumber("blurRadiusInPixels", [this](double r) { setBlurRadiusInPixels(r); },
                  [this] { return radius_; });
    setBlurRadiusInPixels(2.0);
}

void GaussianBlurFilter::setBlurRadiusInPixels(double radius)
{
    radius_ = std::max(0.0, radius);
    applyPixelScale(pixelScaleFactor());
}

void GaussianBlurFilter::applyPixelScale(double factor)
{
    if (radius_ * factor != loadedRadius_)
        loadKernel(radius_ * factor);
}

void GaussianBlurFilter::loadKernel(double radius)
{
    loadedRadius_ = radius;
    const Kernel kernel = kernelFor(radius);
    // Uniform arrays are loaded whole: pad to their declared length.
    auto padded = [](std::vector<float> v) {
        v.resize(maximumPairs, 0.0f);
        return v;
    };
    const int pairs = int(kernel.weights.size());
    setFloat(first_.centre, kernel.centre);
    setFloatArray(first_.weights, padded(kernel.weights));
    setFloatArray(first_.offsets, padded(kernel.offsets));
    setInt(first_.count, pairs);
    setSecondStageFloat(second_.centre, kernel.centre);
    setSecondStageFloatArray(second_.weights, padded(kernel.weights));
    setSecondStageFloatArray(second_.offsets, padded(kernel.offsets));
    setSecondStageInt(second_.count, pairs);
}

} // namespace gurnbox::gpu
