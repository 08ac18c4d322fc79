
attribute vec4 position;
attribute vec4 inputTextureCoordinate;
uniform float texelWidthOffset;
uniform float texelHeightOffset;
uniform float blurSize;
varying vec2 blurCoordinates[5];
void main()
{
    gl_Position = position;
    vec2 stepSize = vec2(texelWidthOffset, texelHeightOffset) * blurSize;
    blurCoordinates[0] = inputTextureCoordinate.xy;
    blurCoordinates[1] = inputTextureCoordinate.xy + stepSize * 1.3846153846;
    blurCoordinates[2] = inputTextureCoordinate.xy - stepSize * 1.3846153846;
    blurCoordinates[3] = inputTextureCoordinate.xy + stepSize * 3.2307692308;
    blurCoordinates[4] = inputTextureCoordinate.xy - stepSize * 3.2307692308;
}
