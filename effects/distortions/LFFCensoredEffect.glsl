
vec2 warp(vec2 p)
{
    return p - mod(p, 0.02);
}
