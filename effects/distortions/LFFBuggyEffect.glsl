
vec2 warp(vec2 p)
{
    return buggyLenses(p);
}
