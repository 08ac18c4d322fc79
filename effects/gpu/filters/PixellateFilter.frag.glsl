
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform highp float fractionalWidthOfPixel;
uniform highp float aspectRatio;
void main()
{
    vec2 cell = vec2(fractionalWidthOfPixel, fractionalWidthOfPixel / aspectRatio);
    vec2 middle = textureCoordinate - mod(textureCoordinate, cell) + 0.5 * cell;
    gl_FragColor = texture2D(inputImageTexture, middle);
}
