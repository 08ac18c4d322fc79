
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
@declarations@
void main()
{
    vec4 color = texture2D(inputImageTexture, textureCoordinate);
    gl_FragColor = @colour@;
}
