/*
 * Sets up the neighbourhood filter with a Sobel shader that posterises the centre colour and
 * blacks out pixels whose gradient reaches the threshold. Both values are stored here and written
 * to the shader's uniforms by name.
 */
#include "effects/gpu/filters/ToonFilter.h"

namespace gurnbox::gpu {

// Example: with 10 levels, a channel of 0.46 becomes floor(4.6 + 0.5) / 10 = 0.5. Keep is 0
// wherever the gradient length reaches the threshold, which turns the pixel black but leaves its
// alpha.
ToonFilter::ToonFilter()
    : NeighbourhoodFilter(sobelFragment("uniform float threshold;\nuniform float quantizationLevels;",
                                        "dot(c.rgb, vec3(0.2125, 0.7154, 0.0721))", R"(
    vec3 posterised = floor(colour.rgb * quantizationLevels + 0.5) / quantizationLevels;
    float keep = 1.0 - step(threshold, length(vec2(h, v)));
    gl_FragColor = vec4(posterised * keep, colour.a);)"))
{
    declareNumber(
        "threshold", [this](double t) { setThreshold(t); }, [this] { return threshold_; });
    declareNumber(
        "quantizationLevels", [this](double q) { setQuantizationLevels(q); }, [this] { return levels_; });
    applyDefaults(parameters());
}

const EffectParameters& ToonFilter::parameters()
{
    using P = EffectParameter;
    static const EffectParameters list =
        extended(NeighbourhoodFilter::parameters(),
                 {P::number("threshold", 0.2, 0.05, 1.0, "edge strength from which a pixel becomes black outline"),
                  P::number("quantizationLevels", 10.0, 2.0, 32.0, "steps each colour channel is posterised to")});
    return list;
}

void ToonFilter::setThreshold(double threshold)
{
    threshold_ = threshold;
    setFloat("threshold", threshold);
}

void ToonFilter::setQuantizationLevels(double levels)
{
    levels_ = levels;
    setFloat("quantizationLevels", levels);
}

} // namespace gurnbox::gpu
