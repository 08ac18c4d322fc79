
const float PI = 3.141592653589793238462643383279;
float easeIn(float k)
{
    return sign(k) * (1.0 + sin(PI / 2.0 * k - PI / 2.0));
}
float easeOut(float k)
{
    return sin(PI / 2.0 * k);
}
float easeInOut(float k, float c)
{
    if (k < c)
        return c * easeIn(k / c);
    float r = easeOut((k - c) / (1.0 - c));
    r = 1.0 - (1.0 - r) * (1.0 - r);
    return c + (1.0 - c) * r;
}
