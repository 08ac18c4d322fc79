
uniform highp vec2 center;
uniform highp float radius;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float dx = abs(p.x - center.x);
    float dy = abs(p.y - center.y);
    if (dx < radius && dy < 0.99 * radius)
        return center + vec2(v.x * (0.8 * dx + 0.1) * 2.0, v.y * (0.8 * dy + 0.1) * 2.0);
    return p;
}
