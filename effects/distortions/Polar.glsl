
vec2 toPolar(vec2 n)
{
    float r = length(n);
    return vec2(r, r > 0.0 ? atan(n.y, n.x) : 0.0);
}
vec2 fromPolar(vec2 polar)
{
    return polar.x * vec2(cos(polar.y), sin(polar.y));
}
