precision highp float;
varying highp vec2 textureCoordinate;
varying highp vec2 textureCoordinate2;
uniform sampler2D inputImageTexture;
// The frame a stage reads that another filter renders every cycle.
uniform sampler2D inputImageTexture2;
@declarations@
// The 8-bit level a frame between two passes would keep of a colour:
// clamped, rounded to the nearest of 256 levels with ties to the even one,
// as the frame's store rounds. Spelled out with floor: the compiler may
// simplify the magic-number trick away.
vec4 storedLevel(vec4 color)
{
    vec4 scaled = clamp(color, 0.0, 1.0) * 255.0;
    vec4 level = floor(scaled + 0.5);
    return level - step(0.5, level - scaled) * mod(level, 2.0);
}

// A level as the next pass reads it back. The driver's 8-bit texture reads
// do not give n/255: they give n·257/65536 cut to 11 significant bits, and 1
// for the top level.
vec4 readBack(vec4 level)
{
    vec4 value = level * (257.0 / 65536.0);
    // The value's last kept bit: 2^-18 for the lowest level, doubling with
    // every power of two the value reaches.
    vec4 unit = vec4(1.0 / 262144.0);
    for (int i = 7; i >= 1; --i)
        unit *= 1.0 + step(exp2(-float(i)), value);
    return mix(floor(value / unit) * unit, vec4(1.0), step(254.5, level));
}
@stages@
void main()
{
    vec4 color = texture2D(inputImageTexture, textureCoordinate);
@calls@
    gl_FragColor = color;
}
