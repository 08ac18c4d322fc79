
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = rowWave(p, cos((p.x - 0.5) * 2.0 * 3.14));
    return magnifyLens(q, p, center, radius, scale);
}
