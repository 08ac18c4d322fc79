
uniform highp vec2 center;
uniform highp vec2 pixelSize;
vec2 warp(vec2 p)
{
    vec2 polar = toPolar((2.0 * p - 1.0) - (2.0 * center - 1.0));
    polar.x = polar.x - mod(polar.x, pixelSize.x) + 0.03;
    polar.y = polar.y - mod(polar.y, pixelSize.y);
    return (fromPolar(polar) + 2.0 * center - 1.0) / 2.0 + 0.5;
}
