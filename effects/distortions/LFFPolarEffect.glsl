
vec2 warp(vec2 p)
{
    vec2 polar = toPolar(2.0 * p - 1.0);
    polar.y = polar.y * polar.y;
    return fromPolar(polar) / 2.0 + 0.5;
}
