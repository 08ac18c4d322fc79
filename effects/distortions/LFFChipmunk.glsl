
uniform highp vec2 leftEyeCenter;
uniform highp vec2 rightEyeCenter;
uniform highp vec2 noseCenter;
uniform highp float radius;
uniform highp float scale;
vec2 warp(vec2 p)
{
    const vec2 a = vec2(1.0, 0.751174);
    vec2 w1 = (p - leftEyeCenter) * a;
    vec2 w2 = (p - rightEyeCenter) * a;
    vec2 e = (rightEyeCenter - leftEyeCenter) * a;
    float d1 = length(w1);
    float d2 = length(w2);
    float D = length(e);
    vec2 m = 0.5 * (leftEyeCenter + rightEyeCenter);
    vec2 hor = normalize(e);
    vec2 ver = vec2(-hor.y, hor.x);
    float len = dot(w1, hor);
    float h = dot(w1, ver);
    float outer = radius;
    float r = 0.5 * outer;
    float si = 1.0 / scale;
    float f = easeInOut(abs(h) / r, 0.7);
    float b = 0.5 * r * (1.0 - f);
    float fff = 1.0;
    vec2 t = p;
    bool moved = false;
    float ff = f;
    if (len > 0.0 && len < D && abs(h) < r) {
        float x = dot(t - m, hor);
        float y = dot(t - m, ver);
        y = mix(y * si, y, f);
        t = m + hor * x + ver * y;
        moved = true;
    } else {
        if (d1 < r) {
            ff = easeInOut(d1 / r, 0.7);
            float x = dot(t - leftEyeCenter, hor);
            float y = dot(t - leftEyeCenter, ver);
            x = mix(x * si, x, ff);
            y = mix(y * si, y, ff);
            t = leftEyeCenter + hor * x + ver * y;
            moved = true;
        }
        if (d2 < r) {
            ff = easeInOut(d2 / r, 0.7);
            float x = dot(t - rightEyeCenter, hor);
            float y = dot(t - rightEyeCenter, ver);
            x = mix(x * si, x, ff);
            y = mix(y * si, y, ff);
            t = rightEyeCenter + hor * x + ver * y;
            moved = true;
        }
    }
    if (moved) {
        float kx = D / (D + 2.0 * b);
        float x = dot(t - m, hor);
        float y = dot(t - m, ver);
        x = mix(x * kx, x, ff);
        t = m + hor * x + ver * y;
        fff = ff;
    }
    vec2 w3 = (t - noseCenter) * a;
    float d3 = length(w3);
    if (d3 < outer) {
        float k = easeOut(d3 / outer);
        k = 1.0 - (1.0 - k) * (1.0 - k);
        k = mix(scale, 1.0, mix(1.0, k, fff));
        t = noseCenter + (t - noseCenter) * k;
    }
    return t;
}
