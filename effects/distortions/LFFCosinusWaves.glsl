
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    return center + vec2(v.x - cos(v.y * 3.14 * 6.0) / 12.0, v.y);
}
