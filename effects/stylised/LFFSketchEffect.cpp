#include "effects/stylised/LFFSketchEffect.h"

namespace gurnbox {

const std::string& LFFSketchEffect::sketchEdgeFragment()
{
    static const std::string text = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform float texelWidth;
uniform float texelHeight;
uniform float threshold;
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
    float m = 1.0 - length(vec2(h, v));
    gl_FragColor = vec4(vec3(step(threshold, m)), 1.0);
}
)";
    return text;
}

LFFSketchEffect::LFFSketchEffect() : ThresholdEdgeDetectionFilter(sketchEdgeFragment()) {}

} // namespace gurnbox
