
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    vec2 q = p;
    if (d < radius) {
        float k = 1.0 - scale * (radius - d) / radius;
        q.y = center.y + v.y * k * k;
    }
    vec2 c2 = vec2(center.x + 0.15, center.y);
    float d2 = distance(p, c2);
    if (d2 < 1.2 * radius) {
        float k = 1.0 - 1.2 * scale * (1.2 * radius - d2) / radius;
        q = c2 + (q - c2) * (k * k);
    }
    return q;
}
