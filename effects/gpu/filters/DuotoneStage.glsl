uniform vec3 shadowColor;
uniform vec3 highlightColor;
uniform float intensity;
vec4 stage(vec4 color, sampler2D unused, vec2 at, float value)
{
    float luminance = dot(color.rgb, vec3(0.2125, 0.7154, 0.0721));
    vec3 toned = mix(shadowColor, highlightColor, luminance);
    return vec4(mix(color.rgb, toned, intensity), color.a);
}
