vec4 stage(vec4 base, sampler2D overlayTexture, vec2 overlayAt, float mixturePercent)
{
    vec4 overlay = texture2D(overlayTexture, overlayAt);
    return vec4(mix(base.rgb, overlay.rgb, overlay.a * mixturePercent), base.a);
}
