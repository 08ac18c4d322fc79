#include "effects/gpu/filters/ThresholdEdgeDetectionFilter.h"

namespace gurnbox::gpu {

const std::string& ThresholdEdgeDetectionFilter::sobelThresholdFragment()
{
    static const std::string text = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform float texelWidth;
uniform float texelHeight;
uniform float threshold;
uniform float edgeStrength;
float luminanceAt(vec2 offset)
{
    return texture2D(inputImageTexture, textureCoordinate + offset * vec2(texelWidth, texelHeight)).r;
}
void main()
{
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
    float magnitude = length(vec2(h, v)) * edgeStrength;
    gl_FragColor = vec4(vec3(step(threshold, magnitude)), 1.0);
}
)";
    return text;
}

ThresholdEdgeDetectionFilter::ThresholdEdgeDetectionFilter()
    : ThresholdEdgeDetectionFilter(sobelThresholdFragment())
{
}

ThresholdEdgeDetectionFilter::ThresholdEdgeDetectionFilter(const std::string& edgeFragmentShader)
    : luminance_(std::make_shared<LuminanceFilter>()), edges_(std::make_shared<NeighbourhoodFilter>(edgeFragmentShader))
{
    luminance_->addTarget(edges_->asInput());
    addFilter(luminance_);
    addFilter(edges_);
    setInitialFilters({luminance_});
    setTerminalFilter(edges_);

    declareNumber("threshold", [this](double t) { setThreshold(t); }, [this] { return threshold_; });
    declareNumber("edgeStrength", [this](double s) { setEdgeStrength(s); }, [this] { return edgeStrength_; });
    declareNumber("texelWidth", [this](double w) { setTexelWidth(w); }, [this] { return edges_->texelWidth(); });
    declareNumber("texelHeight", [this](double h) { setTexelHeight(h); }, [this] { return edges_->texelHeight(); });
    setThreshold(0.25);
    setEdgeStrength(1.0);
}

void ThresholdEdgeDetectionFilter::setThreshold(double threshold)
{
    threshold_ = threshold;
    edges_->setFloat("threshold", threshold);
}

void ThresholdEdgeDetectionFilter::setEdgeStrength(double strength)
{
    edgeStrength_ = strength;
    edges_->setFloat("edgeStrength", strength);
}

} // namespace gurnbox::gpu
