
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    const vec2 a = vec2(1.0, 0.751174);
    vec2 w = (p - center) * a;
    float d = length(w);
    float outer = radius * a.x;
    float inner = 0.7 * outer;
    // At the very centre w has no direction; the pixel stays put (its limit).
    vec2 direction = d > 0.0 ? w / d : vec2(0.0);
    vec2 o = vec2(0.0);
    if (d < outer) {
        float f = d / outer;
        float k = f / mix(scale, 1.0, easeInOut(f, 0.7));
        o = (center + direction * outer * k / a) - p;
    }
    if (d < inner) {
        float f = d / inner;
        float k = f / mix(scale, 1.0, easeOut(f));
        o = mix(0.85 * o, o, k);
    }
    return p + o;
}
