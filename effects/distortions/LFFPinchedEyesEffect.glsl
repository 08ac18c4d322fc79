
uniform highp vec2 leftEyeCenter;
uniform highp vec2 rightEyeCenter;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = shrinkLens(p, p, leftEyeCenter, radius, scale);
    return shrinkLens(q, p, rightEyeCenter, radius, scale);
}
