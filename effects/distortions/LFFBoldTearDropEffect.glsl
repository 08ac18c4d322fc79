
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 u = p - center;
    if (u.x < radius)
        u.y = u.y * (1.0 - scale * (u.x - radius) / radius);
    if (u.x > 0.1) {
        float k = 1.0 - 0.3 * (u.x - 0.1) / u.x;
        u.x = u.x * k;
        u.y = u.y * k * k;
    }
    return center + u;
}
