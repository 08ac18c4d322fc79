
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform float texelWidthOffset;
uniform float texelHeightOffset;
void main()
{
    vec2 stepSize = vec2(texelWidthOffset, texelHeightOffset);
    vec4 sum = texture2D(inputImageTexture, textureCoordinate) * @centreWeight@;
@taps@    gl_FragColor = sum;
}
