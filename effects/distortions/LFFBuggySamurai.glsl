
uniform highp vec2 leftEyeCenter;
uniform highp vec2 rightEyeCenter;
uniform highp vec2 noseCenter;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    vec2 q = magnifyLens(p, p, leftEyeCenter, radius, scale);
    q = magnifyLens(q, p, rightEyeCenter, radius, scale);
    q = magnifyLens(q, p, noseCenter, radius, scale);
    return samuraiWave(q);
}
