
vec3 blend(vec3 b, vec3 s) { return b + s - b * s; }
