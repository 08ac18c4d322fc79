
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float dx = abs(p.x - center.x);
    float dy = abs(p.y - center.y);
    if (dx < radius && dy < 0.99 * radius) {
        float k = 1.0 - scale * (radius - dx) / radius;
        return vec2(p.x, center.y + v.y * k * k);
    }
    return p;
}
