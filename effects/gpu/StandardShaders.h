#pragma once
#include <string>

namespace gurnbox::gpu::shaders {

// Full-frame quad: position and one texture coordinate.
inline const std::string vertex = R"(
attribute vec4 position;
attribute vec4 inputTextureCoordinate;
varying vec2 textureCoordinate;
void main()
{
    gl_Position = position;
    textureCoordinate = inputTextureCoordinate.xy;
}
)";

// Two inputs, each with its own texture coordinate (its own rotation).
inline const std::string twoInputVertex = R"(
attribute vec4 position;
attribute vec4 inputTextureCoordinate;
attribute vec4 inputTextureCoordinate2;
varying vec2 textureCoordinate;
varying vec2 textureCoordinate2;
void main()
{
    gl_Position = position;
    textureCoordinate = inputTextureCoordinate.xy;
    textureCoordinate2 = inputTextureCoordinate2.xy;
}
)";

// Copies the input. highp throughout: mediump coordinates are too coarse to
// address single pixels of a 4000-pixel photo.
inline const std::string passthroughFragment = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
void main()
{
    gl_FragColor = texture2D(inputImageTexture, textureCoordinate);
}
)";

} // namespace gurnbox::gpu::shaders
