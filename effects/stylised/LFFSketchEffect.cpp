#include "effects/stylised/LFFSketchEffect.h"

#include "effects/stylised/StylisedEffects.h"

namespace gurnbox {

const std::string& LFFSketchEffect::sketchEdgeFragment()
{
    // m = 1 − |gradient|: white paper wherever the picture is nearly flat.
    static const std::string text = gpu::NeighbourhoodFilter::sobelFragment(
        "uniform float threshold;", "c.r",
        "float m = 1.0 - length(vec2(h, v));\n    gl_FragColor = vec4(vec3(step(threshold, m)), 1.0);");
    return text;
}

const gpu::EffectParameters& LFFSketchEffect::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list =
        gpu::extended(ThresholdEdgeDetectionFilter::parameters(),
                      {P::number("threshold", 0.25, 0.05, 0.95,
                                 "flatness from which a pixel is white paper: lower leaves fewer, fainter lines"),
                       P::number("edgeStrength", 1.0, 0.5, 4.0, "not used by the sketch")});
    return list;
}

LFFSketchEffect::LFFSketchEffect() : ThresholdEdgeDetectionFilter(sketchEdgeFragment())
{
    // Neighbours one texel apart almost never differ enough on a photo to
    // pass the threshold, which leaves a blank page; a few texels apart
    // (on the sample faces, more on bigger pictures) they draw the lines.
    edgePass()->setNeighbourStep(neighbourStep);
    edgePass()->setPixelScale({tunedOnSampleFace});
}

} // namespace gurnbox
