
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius) {
        float t = scale * (radius - d) / radius;
        return center + vec2(v.x * (1.0 - 0.5 * t), v.y * (1.0 - 1.5 * t));
    }
    return p;
}
