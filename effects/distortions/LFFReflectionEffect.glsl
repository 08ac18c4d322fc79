
vec2 warp(vec2 p)
{
    vec2 n = 2.0 * p - 1.0;
    if (n.x > 0.0)
        n.x = -n.x;
    return n / 2.0 + 0.5;
}
