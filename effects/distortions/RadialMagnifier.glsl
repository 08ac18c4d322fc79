
uniform highp vec2 center;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    return magnifyLens(p, p, center, radius, scale);
}
