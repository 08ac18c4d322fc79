
float cartoonBulge(float a, float keep, float edge0)
{
    float m = abs(a);
    m = keep * m + (1.0 - keep) * smoothstep(edge0, 0.5, m) * m;
    return a < 0.0 ? -m : m;
}
