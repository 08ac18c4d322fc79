uniform vec2 vignetteCenter;
uniform vec3 vignetteColor;
uniform float vignetteStart;
uniform float vignetteEnd;
vec4 stage(vec4 color, sampler2D unused, vec2 at, float value)
{
    float reach = smoothstep(vignetteStart, vignetteEnd, distance(at, vignetteCenter));
    return vec4(mix(color.rgb, vignetteColor, reach), color.a);
}
