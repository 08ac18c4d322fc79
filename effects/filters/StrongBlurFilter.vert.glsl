
attribute vec4 position;
attribute vec4 inputTextureCoordinate;
uniform float texelWidthOffset;
uniform float texelHeightOffset;
uniform float blurSize;
varying vec2 textureCoordinate;
varying vec2 halfVector;
varying float sidePoints;
varying float sideFactor;
void main()
{
    gl_Position = position;
    textureCoordinate = inputTextureCoordinate.xy;
    halfVector = vec2(texelWidthOffset, texelHeightOffset) * blurSize * 0.5;
    const float speed = 2.0;
    sidePoints = max(floor(blurSize * 0.5 / speed) + 1.0, 5.0);
    sideFactor = 5.0 / sidePoints;
}
