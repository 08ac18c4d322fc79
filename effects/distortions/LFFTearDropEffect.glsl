
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 u = p - center;
    if (u.x < radius) {
        float k = 1.0 - scale * (radius - u.x) / radius;
        if (abs(k) < 1e-6)
            return p;
        u.y = u.y / k;
    }
    if (u.x > 0.2)
        u = u * (1.0 - scale * (u.x - 0.2) / u.x);
    return center + u;
}
