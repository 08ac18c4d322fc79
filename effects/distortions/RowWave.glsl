
vec2 rowWave(vec2 p, float w)
{
    float y0 = p.y - 0.5;
    float k = 1.0 + w * (abs(y0) - 0.5);
    return vec2(p.x, y0 / (k * k) + 0.5);
}
