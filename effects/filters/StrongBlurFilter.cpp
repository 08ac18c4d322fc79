#include "effects/filters/StrongBlurFilter.h"

#include <cmath>

namespace gurnbox {
namespace {

// The sampling plan is the same for every fragment, so the vertex stage
// works it out once and hands it on.
const char* vertex = R"(
attribute vec4 position;
attribute vec4 inputTextureCoordinate;
uniform float texelWidthOffset;
uniform float texelHeightOffset;
uniform float blurSize;
varying vec2 textureCoordinate;
varying vec2 halfVector;
varying float sidePoints;
varying float sideFactor;
void main()
{
    gl_Position = position;
    textureCoordinate = inputTextureCoordinate.xy;
    halfVector = vec2(texelWidthOffset, texelHeightOffset) * blurSize * 0.5;
    const float speed = 2.0;
    sidePoints = max(floor(blurSize * 0.5 / speed) + 1.0, 5.0);
    sideFactor = 5.0 / sidePoints;
}
)";

// Loops in this shading language need a constant bound; the real count ends
// the loop early. The bound covers blur sizes up to about 8000 texels.
const char* fragment = R"(
precision highp float;
varying highp vec2 textureCoordinate;
varying highp vec2 halfVector;
varying highp float sidePoints;
varying highp float sideFactor;
uniform sampler2D inputImageTexture;

float falloff(float step)
{
    if (step < 0.5) return 0.162;
    if (step < 1.5) return 0.151;
    if (step < 2.5) return 0.126;
    if (step < 3.5) return 0.092;
    if (step < 4.5) return 0.050;
    return 0.0;
}

void main()
{
    vec3 colour = texture2D(inputImageTexture, textureCoordinate).rgb * falloff(0.0) * sideFactor;
    int count = int(sidePoints);
    float f = sideFactor;
    float kv = 1.0 / sidePoints;
    for (int i = 1; i < 2048; ++i) {
        if (i >= count)
            break;
        float j = floor(f);
        float low = falloff(j) * sideFactor;
        float high = falloff(j + 1.0) * sideFactor;
        float weight = low + (high - low) * fract(f);
        vec2 offset = halfVector * kv;
        colour += texture2D(inputImageTexture, textureCoordinate + offset).rgb * weight;
        colour += texture2D(inputImageTexture, textureCoordinate - offset).rgb * weight;
        f += sideFactor;
        kv += 1.0 / sidePoints;
    }
    gl_FragColor = vec4(colour, 1.0);
}
)";

} // namespace

StrongBlurFilter::StrongBlurFilter() : TwoPassFilter(vertex, fragment, vertex, fragment)
{
    firstBlurSize_ = uniformLocation("blurSize");
    secondBlurSize_ = secondStageUniformLocation("blurSize");
    declareNumber(
        "blurSize", [this](double size) { setBlurSize(size); }, [this] { return blurSize_; });
    applyDefaults(parameters());
}

const gpu::EffectParameters& StrongBlurFilter::parameters()
{
    static const gpu::EffectParameters list{gpu::EffectParameter::number(
        "blurSize", 1.0, 0.0, 200.0,
        "span of the blur in pixels (of the tuned picture where one is set), at least nine taps wide")};
    return list;
}

void StrongBlurFilter::setBlurSize(double blurSize)
{
    blurSize_ = blurSize;
    setTexelSpacingMultiplier(1.0);
    updateTexelOffsets(outputFrameSize());
    applyPixelScale(pixelScaleFactor());
}

void StrongBlurFilter::applyPixelScale(double factor)
{
    const double size = blurSize_ * factor;
    // Taps about two texels apart over a wide span: on a copy reduced until
    // the span is about 16 to 32 of its texels the result stays within a
    // couple of levels of the full-size blur, at a fraction of its cost.
    chooseReducedHalvings(size >= 32 ? int(std::floor(std::log2(size / 16))) : 0);
    // Two full-size texels apart, the taps would read every texel of the
    // reduced copy many times over (hundreds of taps for a 12-megapixel
    // photo). Spread to about one reduced texel apart, fewer taps cover the
    // same span with the same falloff.
    const int halvings = reducedHalvings();
    const double spread = halvings > 1 ? std::ldexp(1.0, halvings - 1) : 1.0;
    setTexelSpacingMultiplier(spread);
    setFloat(firstBlurSize_, size / spread);
    setSecondStageFloat(secondBlurSize_, size / spread);
}

} // namespace gurnbox
