
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    return center + vec2(v.x, v.y - sin(v.x * 3.14 * 4.0) / 8.0);
}
