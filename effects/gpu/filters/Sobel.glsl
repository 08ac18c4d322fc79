
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform float texelWidth;
uniform float texelHeight;
@declarations@
float luminanceAt(vec2 offset)
{
    vec4 c = texture2D(inputImageTexture, textureCoordinate + offset * vec2(texelWidth, texelHeight));
    return @luminance@;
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
    @output@
}
