
uniform highp vec2 center;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float a = v.x * 3.14 * 16.0;
    return center + vec2(v.x / (1.0 + cos(a) / 10.0), v.y * (1.0 + sin(a) / 12.0));
}
