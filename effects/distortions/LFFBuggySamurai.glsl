
vec2 warp(vec2 p)
{
    return samuraiWave(buggyLenses(p));
}
