
vec2 warp(vec2 p)
{
    vec2 n = 2.0 * p - 1.0;
    if (n.y > 0.0)
        n.y = -n.y;
    return n / 2.0 + 0.5;
}
