#include "effects/gpu/filters/BlendFilters.h"

namespace gurnbox::gpu {
namespace {

// Wraps a separable blend function B(b, s) in the common compositing rule.
std::string separableBlend(const std::string& blendFunction)
{
    return R"(
precision highp float;
varying highp vec2 textureCoordinate;
varying highp vec2 textureCoordinate2;
uniform sampler2D inputImageTexture;
uniform sampler2D inputImageTexture2;
)" + blendFunction +
           R"(
void main()
{
    vec4 base = texture2D(inputImageTexture, textureCoordinate);
    vec4 overlay = texture2D(inputImageTexture2, textureCoordinate2);
    vec3 mixed = (1.0 - base.a) * overlay.rgb + base.a * blend(base.rgb, overlay.rgb);
    gl_FragColor = vec4(mix(base.rgb, mixed, overlay.a), base.a + overlay.a * (1.0 - base.a));
}
)";
}

const char* multiply = R"(
vec3 blend(vec3 b, vec3 s) { return b * s; }
)";

const char* screen = R"(
vec3 blend(vec3 b, vec3 s) { return b + s - b * s; }
)";

// Hard light is overlay with the roles of the two layers exchanged.
const char* hardLight = R"(
vec3 blend(vec3 b, vec3 s)
{
    vec3 low = 2.0 * b * s;
    vec3 high = 1.0 - 2.0 * (1.0 - b) * (1.0 - s);
    return mix(low, high, step(0.5, s));
}
)";

const char* overlay = R"(
vec3 blend(vec3 b, vec3 s)
{
    vec3 low = 2.0 * b * s;
    vec3 high = 1.0 - 2.0 * (1.0 - b) * (1.0 - s);
    return mix(low, high, step(0.5, b));
}
)";

// Non-separable "color" mode: the overlay's hue and saturation at the
// image's luminosity (Rec. 601 weights, clipped into gamut).
const char* colorBlend = R"(
float lum(vec3 c) { return dot(c, vec3(0.3, 0.59, 0.11)); }
vec3 clipColor(vec3 c)
{
    float l = lum(c);
    float n = min(min(c.r, c.g), c.b);
    float x = max(max(c.r, c.g), c.b);
    if (n < 0.0) c = l + (c - l) * l / max(l - n, 1e-6);
    if (x > 1.0) c = l + (c - l) * (1.0 - l) / max(x - l, 1e-6);
    return c;
}
vec3 blend(vec3 b, vec3 s) { return clipColor(s + (lum(b) - lum(s))); }
)";

const char* alphaBlend = R"(
precision highp float;
varying highp vec2 textureCoordinate;
varying highp vec2 textureCoordinate2;
uniform sampler2D inputImageTexture;
uniform sampler2D inputImageTexture2;
uniform float mixturePercent;
void main()
{
    vec4 base = texture2D(inputImageTexture, textureCoordinate);
    vec4 overlay = texture2D(inputImageTexture2, textureCoordinate2);
    gl_FragColor = vec4(mix(base.rgb, overlay.rgb, overlay.a * mixturePercent), base.a);
}
)";

} // namespace

MultiplyBlendFilter::MultiplyBlendFilter() : TwoInputFilter(separableBlend(multiply)) {}
OverlayBlendFilter::OverlayBlendFilter() : TwoInputFilter(separableBlend(overlay)) {}
ScreenBlendFilter::ScreenBlendFilter() : TwoInputFilter(separableBlend(screen)) {}
HardLightBlendFilter::HardLightBlendFilter() : TwoInputFilter(separableBlend(hardLight)) {}
ColorBlendFilter::ColorBlendFilter() : TwoInputFilter(separableBlend(colorBlend)) {}

AlphaBlendFilter::AlphaBlendFilter() : TwoInputFilter(alphaBlend)
{
    mixUniform_ = uniformLocation("mixturePercent");
    declareNumber(
        "mix", [this](double v) { setMix(v); }, [this] { return mix_; });
    applyDefaults(parameters());
}

const EffectParameters& AlphaBlendFilter::parameters()
{
    static const EffectParameters list{
        EffectParameter::number("mix", 0.5, 0.0, 1.0, "share of the overlay laid over the picture, times its alpha")};
    return list;
}

void AlphaBlendFilter::setMix(double mix)
{
    mix_ = mix;
    setFloat(mixUniform_, mix);
}

} // namespace gurnbox::gpu
