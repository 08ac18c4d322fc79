
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 polar = toPolar((2.0 * p - 1.0) - (2.0 * center - 1.0));
    polar.x = sqrt(polar.x);
    return (fromPolar(polar) + 2.0 * center - 1.0) / 2.0 + 0.5;
}
