precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
@stage@
void main()
{
    gl_FragColor = stage(texture2D(inputImageTexture, textureCoordinate), inputImageTexture, textureCoordinate, 0.0);
}
