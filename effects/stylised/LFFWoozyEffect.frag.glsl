
precision highp float;
uniform sampler2D inputImageTexture;
varying highp vec2 blurCoordinates[5];
void main()
{
    vec4 sum = texture2D(inputImageTexture, blurCoordinates[0]) * 0.2270270270;
    sum += texture2D(inputImageTexture, blurCoordinates[1]) * 0.3162162162;
    sum += texture2D(inputImageTexture, blurCoordinates[2]) * 0.3162162162;
    sum += texture2D(inputImageTexture, blurCoordinates[3]) * 0.0702702703;
    sum += texture2D(inputImageTexture, blurCoordinates[4]) * 0.0702702703;
    gl_FragColor = sum;
}
