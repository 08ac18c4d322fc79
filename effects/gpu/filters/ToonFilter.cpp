#include "effects/gpu/filters/ToonFilter.h"

namespace gurnbox::gpu {
namespace {
const char* toonFragment = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform float texelWidth;
uniform float texelHeight;
uniform float threshold;
uniform float quantizationLevels;
const vec3 luminanceWeights = vec3(0.2125, 0.7154, 0.0721);
float luminanceAt(vec2 offset)
{
    return dot(texture2D(inputImageTexture, textureCoordinate + offset * vec2(texelWidth, texelHeight)).rgb,
               luminanceWeights);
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
    float magnitude = length(vec2(h, v));
    vec3 posterised = floor(colour.rgb * quantizationLevels + 0.5) / quantizationLevels;
    float keep = 1.0 - step(threshold, magnitude);
    gl_FragColor = vec4(posterised * keep, colour.a);
}
)";
} // namespace

ToonFilter::ToonFilter() : NeighbourhoodFilter(toonFragment)
{
    declareNumber("threshold", [this](double t) { setThreshold(t); }, [this] { return threshold_; });
    declareNumber("quantizationLevels", [this](double q) { setQuantizationLevels(q); }, [this] { return levels_; });
    setThreshold(0.2);
    setQuantizationLevels(10.0);
}

void ToonFilter::setThreshold(double threshold)
{
    threshold_ = threshold;
    setFloat("threshold", threshold);
}

void ToonFilter::setQuantizationLevels(double levels)
{
    levels_ = levels;
    setFloat("quantizationLevels", levels);
}

} // namespace gurnbox::gpu
