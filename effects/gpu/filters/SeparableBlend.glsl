
precision highp float;
varying highp vec2 textureCoordinate;
varying highp vec2 textureCoordinate2;
uniform sampler2D inputImageTexture;
uniform sampler2D inputImageTexture2;
@blend@
void main()
{
    vec4 base = texture2D(inputImageTexture, textureCoordinate);
    vec4 overlay = texture2D(inputImageTexture2, textureCoordinate2);
    vec3 mixed = (1.0 - base.a) * overlay.rgb + base.a * blend(base.rgb, overlay.rgb);
    gl_FragColor = vec4(mix(base.rgb, mixed, overlay.a), base.a + overlay.a * (1.0 - base.a));
}
