
uniform highp vec2 center;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d > 0.0)
        return center + v * (0.8 - 1.1 * scale / d);
    return center;
}
