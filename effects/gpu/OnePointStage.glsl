precision highp float;
varying highp vec2 textureCoordinate;
varying highp vec2 textureCoordinate2;
uniform sampler2D inputImageTexture;
uniform sampler2D inputImageTexture2;
uniform float stageValue;
@stage@
void main()
{
    gl_FragColor = stage(texture2D(inputImageTexture, textureCoordinate), inputImageTexture2, textureCoordinate2, stageValue);
}
