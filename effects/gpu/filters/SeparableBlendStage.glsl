@blend@
// The compositing rule every separable blend shares: the texture laid over
// the picture by its alpha, the blend where both are opaque.
vec4 stage(vec4 base, sampler2D overlayTexture, vec2 overlayAt, float value)
{
    vec4 overlay = texture2D(overlayTexture, overlayAt);
    vec3 mixed = (1.0 - base.a) * overlay.rgb + base.a * blend(base.rgb, overlay.rgb);
    return vec4(mix(base.rgb, mixed, overlay.a), base.a + overlay.a * (1.0 - base.a));
}
