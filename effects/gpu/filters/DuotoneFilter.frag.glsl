
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform vec3 shadowColor;
uniform vec3 highlightColor;
uniform float intensity;
void main()
{
    vec4 color = texture2D(inputImageTexture, textureCoordinate);
    float luminance = dot(color.rgb, vec3(0.2125, 0.7154, 0.0721));
    vec3 toned = mix(shadowColor, highlightColor, luminance);
    gl_FragColor = vec4(mix(color.rgb, toned, intensity), color.a);
}
