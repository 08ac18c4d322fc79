
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float dx = abs(center.x - p.x);
    if (dx < radius) {
        float k = 1.0 - scale * (exp((radius - dx) / radius) - 1.0);
        v.y = v.y * k * k;
    }
    return center + 1.2 * v;
}
