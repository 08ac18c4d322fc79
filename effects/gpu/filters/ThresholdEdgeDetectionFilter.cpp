/*
 * Chains a luminance pass into a neighbourhood pass that runs a Sobel threshold shader, and
 * presents the pair as one filter group. Threshold and edge strength are stored here and written
 * to the edge pass's uniforms. The texel properties go straight to the edge pass, so it keeps
 * following the input size until they are set.
 */
#include "effects/gpu/filters/ThresholdEdgeDetectionFilter.h"

namespace gurnbox::gpu {

const std::string& ThresholdEdgeDetectionFilter::sobelThresholdFragment()
{
    // The grey picture's red channel is its luminance.
    static const std::string text =
        NeighbourhoodFilter::sobelFragment("uniform float threshold;\nuniform float edgeStrength;", "c.r",
                                           "gl_FragColor = vec4(vec3(step(threshold, length(vec2(h, v)) * "
                                           "edgeStrength)), 1.0);");
    return text;
}

// Delegates with the standard shader. That static string is built once and lives until the program
// ends, so the reference passed on stays valid.
ThresholdEdgeDetectionFilter::ThresholdEdgeDetectionFilter() : ThresholdEdgeDetectionFilter(sobelThresholdFragment()) {}

ThresholdEdgeDetectionFilter::ThresholdEdgeDetectionFilter(const std::string& edgeFragmentShader)
    : luminance_(std::make_shared<LuminanceFilter>()), edges_(std::make_shared<NeighbourhoodFilter>(edgeFragmentShader))
{
    // The luminance pass's output feeds the edge pass. The group takes pictures in at the
    // luminance pass and hands out the edge pass's result.
    luminance_->addTarget(edges_->asInput());
    addFilter(luminance_);
    addFilter(edges_);
    setInitialFilters({luminance_});
    setTerminalFilter(edges_);

    declareNumber(
        "threshold", [this](double t) { setThreshold(t); }, [this] { return threshold_; });
    declareNumber(
        "edgeStrength", [this](double s) { setEdgeStrength(s); }, [this] { return edgeStrength_; });
    declareNumber(
        "texelWidth", [this](double w) { setTexelWidth(w); }, [this] { return edges_->texelWidth(); });
    declareNumber(
        "texelHeight", [this](double h) { setTexelHeight(h); }, [this] { return edges_->texelHeight(); });
    // Defaults are applied last, once every setter is declared, so threshold 0.25 and edge
    // strength 1 reach the edge shader straight away.
    applyDefaults(parameters());
}

const EffectParameters& ThresholdEdgeDetectionFilter::parameters()
{
    using P = EffectParameter;
    static const EffectParameters list =
        extended(NeighbourhoodFilter::parameters(),
                 {P::number("threshold", 0.25, 0.05, 0.8, "edge strength from which a pixel is drawn white"),
                  P::number("edgeStrength", 1.0, 0.5, 4.0,
                            "factor on the gradient before the threshold: higher finds more edges")});
    return list;
}

void ThresholdEdgeDetectionFilter::setThreshold(double threshold)
{
    threshold_ = threshold;
    edges_->setFloat("threshold", threshold);
}

void ThresholdEdgeDetectionFilter::setEdgeStrength(double strength)
{
    edgeStrength_ = strength;
    edges_->setFloat("edgeStrength", strength);
}

} // namespace gurnbox::gpu
