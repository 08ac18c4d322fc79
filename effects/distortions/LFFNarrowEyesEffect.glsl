
uniform highp vec2 center;
uniform highp float radius;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius)
        return vec2(p.x, center.y + v.y * (1.0 - (d - radius) / radius));
    return p;
}
