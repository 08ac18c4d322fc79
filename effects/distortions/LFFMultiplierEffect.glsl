
float tile(float x)
{
    // At most five steps: coordinates stay within the unit interval.
    for (int i = 0; i < 5; ++i) {
        if (x > 0.2)
            x -= 0.2;
    }
    return x * 5.0;
}
vec2 warp(vec2 p)
{
    return vec2(tile(p.x), tile(p.y));
}
