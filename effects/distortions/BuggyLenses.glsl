
uniform highp vec2 leftEyeCenter;
uniform highp vec2 rightEyeCenter;
uniform highp vec2 noseCenter;
uniform highp float radius;
uniform highp float scale;
vec2 buggyLenses(vec2 p)
{
    vec2 q = magnifyLens(p, p, leftEyeCenter, radius, scale);
    q = magnifyLens(q, p, rightEyeCenter, radius, scale);
    return magnifyLens(q, p, noseCenter, radius, scale);
}
