
vec2 warp(vec2 p)
{
    vec2 t = p - 0.5;
    float w = cos((p.x - 0.4) * 3.0 * 3.14);
    float ky = 1.0 + w * (abs(t.y) - 0.5) * (1.0 - abs(t.x));
    ky = ky * ky;
    float kx = 1.0 - (0.5 - abs(t.x)) / 1.5;
    kx = kx * kx;
    return vec2(t.x / kx + 0.5, t.y * ky + 0.5);
}
