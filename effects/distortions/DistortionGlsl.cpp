#include "effects/distortions/DistortionGlsl.h"

namespace gurnbox::glsl {

std::string warpShader(std::initializer_list<std::string_view> pieces)
{
    std::string text = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
)";
    for (std::string_view piece : pieces)
        text += piece;
    text += R"(
void main()
{
    gl_FragColor = texture2D(inputImageTexture, warp(textureCoordinate));
}
)";
    return text;
}

} // namespace gurnbox::glsl
