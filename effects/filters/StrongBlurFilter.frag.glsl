
precision highp float;
varying highp vec2 textureCoordinate;
varying highp vec2 halfVector;
varying highp float sidePoints;
varying highp float sideFactor;
uniform sampler2D inputImageTexture;

float falloff(float step)
{
    if (step < 0.5) return 0.162;
    if (step < 1.5) return 0.151;
    if (step < 2.5) return 0.126;
    if (step < 3.5) return 0.092;
    if (step < 4.5) return 0.050;
    return 0.0;
}

void main()
{
    vec3 colour = texture2D(inputImageTexture, textureCoordinate).rgb * falloff(0.0) * sideFactor;
    int count = int(sidePoints);
    float f = sideFactor;
    float kv = 1.0 / sidePoints;
    for (int i = 1; i < 2048; ++i) {
        if (i >= count)
            break;
        float j = floor(f);
        float low = falloff(j) * sideFactor;
        float high = falloff(j + 1.0) * sideFactor;
        float weight = low + (high - low) * fract(f);
        vec2 offset = halfVector * kv;
        colour += texture2D(inputImageTexture, textureCoordinate + offset).rgb * weight;
        colour += texture2D(inputImageTexture, textureCoordinate - offset).rgb * weight;
        f += sideFactor;
        kv += 1.0 / sidePoints;
    }
    gl_FragColor = vec4(colour, 1.0);
}
