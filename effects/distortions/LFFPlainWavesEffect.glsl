
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    return center + vec2(v.x, v.y * (0.75 + cos(v.x * 3.14 * 6.0) / 4.0));
}
