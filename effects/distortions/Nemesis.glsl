
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius)
        return vec2(center.x + v.x * (1.0 + scale * (radius - d) / radius), p.y);
    return p;
}
