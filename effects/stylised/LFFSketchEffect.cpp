#include "effects/stylised/LFFSketchEffect.h"

namespace gurnbox {

const std::string& LFFSketchEffect::sketchEdgeFragment()
{
    // m = 1 − |gradient|: white paper wherever the picture is nearly flat.
    static const std::string text = gpu::NeighbourhoodFilter::sobelFragment(
        "uniform float threshold;", "c.r",
        "float m = 1.0 - length(vec2(h, v));\n    gl_FragColor = vec4(vec3(step(threshold, m)), 1.0);");
    return text;
}

LFFSketchEffect::LFFSketchEffect() : ThresholdEdgeDetectionFilter(sketchEdgeFragment()) {}

} // namespace gurnbox
