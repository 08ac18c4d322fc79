#include "effects/distortions/LFFPolkaDotFilter.h"

namespace gurnbox {
namespace {
// Distances are measured with y counted in widths (p' and s'), so dots are
// round on any frame shape.
const std::string polkaDotShader = R"(
precision highp float;
varying highp vec2 textureCoordinate;
uniform sampler2D inputImageTexture;
uniform highp float fractionalWidthOfPixel;
uniform highp float aspectRatio;
uniform highp float dotScaling;
void main()
{
    vec2 p = textureCoordinate;
    vec2 cell = vec2(fractionalWidthOfPixel, fractionalWidthOfPixel / aspectRatio);
    vec2 s = p - mod(p, cell) + 0.5 * cell;
    vec2 pw = vec2(p.x, p.y * aspectRatio + 0.5 - 0.5 * aspectRatio);
    vec2 sw = vec2(s.x, s.y * aspectRatio + 0.5 - 0.5 * aspectRatio);
    float inside = step(distance(sw, pw), 0.5 * fractionalWidthOfPixel * dotScaling);
    gl_FragColor = vec4(texture2D(inputImageTexture, s).rgb * inside, 1.0);
}
)";
} // namespace

const gpu::EffectParameters& LFFPolkaDotFilter::parameters()
{
    using P = gpu::EffectParameter;
    // Cells much finer than a hundredth of the width fall between the
    // pixels of a preview and leave it black.
    static const gpu::EffectParameters list =
        gpu::extended(PixellateFilter::parameters(),
                      {P::number("fractionalWidthOfPixel", 0.01, 0.01, 0.2,
                                 "width of a dot's cell as a share of the picture's width"),
                       P::number("dotScaling", 0.9, 0.2, 1.0, "diameter of a dot as a share of its cell")});
    return list;
}

LFFPolkaDotFilter::LFFPolkaDotFilter() : PixellateFilter(polkaDotShader)
{
    dotScalingUniform_ = uniformLocation("dotScaling");
    declareNumber(
        QStringLiteral("dotScaling"), [this](double s) { setDotScaling(s); }, [this] { return dotScaling_; });
    applyDefaults(parameters());
}

void LFFPolkaDotFilter::setDotScaling(double scaling)
{
    dotScaling_ = scaling;
    setFloat(dotScalingUniform_, scaling);
}

} // namespace gurnbox
