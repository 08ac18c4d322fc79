
vec2 samuraiWave(vec2 q)
{
    float w = cos(q.y * 2.0 * 3.14) / 1.5;
    float x0 = q.x - 0.5;
    float k = 1.0 + w * (abs(x0) - 0.5);
    return vec2(x0 * k * k + 0.5, q.y);
}
