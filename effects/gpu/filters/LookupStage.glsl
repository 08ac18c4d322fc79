vec2 tileOrigin(float tile)
{
    return vec2(mod(tile, 8.0), floor(tile / 8.0)) * 0.125;
}

vec4 stage(vec4 color, sampler2D table, vec2 overlayAt, float intensity)
{
    float blue = clamp(color.b, 0.0, 1.0) * 63.0;
    float lowTile = floor(blue);
    float highTile = min(lowTile + 1.0, 63.0);
    // Sample inside the tile, half a texel in from its edges, so neighbouring
    // tiles never bleed into each other.
    vec2 within = 0.5 / 512.0 + (0.125 - 1.0 / 512.0) * clamp(color.rg, 0.0, 1.0);
    vec4 low = texture2D(table, tileOrigin(lowTile) + within);
    vec4 high = texture2D(table, tileOrigin(highTile) + within);
    vec4 looked = mix(low, high, blue - lowTile);
    return mix(color, vec4(looked.rgb, color.a), intensity);
}
