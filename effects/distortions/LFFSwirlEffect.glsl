
uniform highp vec2 center;
uniform highp float radius;
uniform highp float angle;
vec2 warp(vec2 p)
{
    vec2 v = p - center;
    float d = length(v);
    if (d < radius) {
        float t = (radius - d) / radius;
        float theta = 8.0 * angle * t * t;
        float c = cos(theta);
        float s = sin(theta);
        return center + vec2(v.x * c - v.y * s, v.x * s + v.y * c);
    }
    return p;
}
