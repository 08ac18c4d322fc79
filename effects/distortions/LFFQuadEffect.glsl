
vec2 warp(vec2 p)
{
    return abs(2.0 * p - 1.0) / 2.0 + 0.5;
}
