
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform highp float fractionalWidthOfPixel;
uniform highp float aspectRatio;
uniform highp float dotScaling;
void main()
{
    vec2 p = textureCoordinate;
    vec2 cell = vec2(fractionalWidthOfPixel, fractionalWidthOfPixel / aspectRatio);
    vec2 s = p - mod(p, cell) + 0.5 * cell;
    vec2 pw = vec2(p.x, p.y * aspectRatio + 0.5 - 0.5 * aspectRatio);
    vec2 sw = vec2(s.x, s.y * aspectRatio + 0.5 - 0.5 * aspectRatio);
    float inside = step(distance(sw, pw), 0.5 * fractionalWidthOfPixel * dotScaling);
    gl_FragColor = vec4(texture2D(inputImageTexture, s).rgb * inside, 1.0);
}
