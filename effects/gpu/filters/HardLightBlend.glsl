
vec3 blend(vec3 b, vec3 s)
{
    vec3 low = 2.0 * b * s;
    vec3 high = 1.0 - 2.0 * (1.0 - b) * (1.0 - s);
    return mix(low, high, step(0.5, s));
}
