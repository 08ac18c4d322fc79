#pragma once
#include "effects/gpu/filters/ThresholdEdgeDetectionFilter.h"

namespace gurnbox {

// A pencil sketch: black lines on white. The edge pass paints white wherever
// 1 − |Sobel gradient| of the luminance reaches the threshold (0.25 unless
// changed); the edge-strength setting plays no part. The neighbours are read
// `neighbourStep` texels apart on the sample faces, further on bigger
// pictures.
class LFFSketchEffect : public gpu::ThresholdEdgeDetectionFilter {
public:
    LFFSketchEffect();
    static const gpu::EffectParameters& parameters();

    static const std::string& sketchEdgeFragment();
    static constexpr double neighbourStep = 3;
};

} // namespace gurnbox
