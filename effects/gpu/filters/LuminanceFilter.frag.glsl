
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
void main()
{
    vec4 colour = texture2D(inputImageTexture, textureCoordinate);
    float luminance = dot(colour.rgb, vec3(0.2125, 0.7154, 0.0721));
    gl_FragColor = vec4(vec3(luminance), colour.a);
}
