
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform vec2 vignetteCenter;
uniform vec3 vignetteColor;
uniform float vignetteStart;
uniform float vignetteEnd;
void main()
{
    vec4 color = texture2D(inputImageTexture, textureCoordinate);
    float reach = smoothstep(vignetteStart, vignetteEnd, distance(textureCoordinate, vignetteCenter));
    gl_FragColor = vec4(mix(color.rgb, vignetteColor, reach), color.a);
}
