
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 n = (2.0 * p - 1.0) - (2.0 * center - 1.0);
    n.x = cartoonBulge(n.x, 0.5, 0.25);
    return (n + 2.0 * center - 1.0) / 2.0 + 0.5;
}
