
vec2 magnifyLens(vec2 q, vec2 p, vec2 point, float R, float s)
{
    float d = distance(p, point);
    if (d < R) {
        float k = 1.0 - s * (R - d) / R;
        q = point + (q - point) * (k * k);
    }
    return q;
}
vec2 shrinkLens(vec2 q, vec2 p, vec2 point, float R, float s)
{
    float d = distance(p, point);
    if (d < R) {
        float k = 1.0 - s * (R - d) / R;
        if (k != 0.0)
            q = point + (q - point) / (k * k);
    }
    return q;
}
