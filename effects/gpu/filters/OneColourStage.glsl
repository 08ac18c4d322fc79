vec4 stage(vec4 color, sampler2D overlayTexture, vec2 overlayAt, float @value@)
{
    return @colour@;
}
