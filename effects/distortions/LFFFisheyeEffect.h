#pragma once
#include "effects/distortions/RadialMagnifier.h"

namespace gurnbox {

// A fish-eye lens over the whole picture.
class LFFFisheyeEffect : public RadialMagnifier {
public:
    LFFFisheyeEffect() : RadialMagnifier(parameters()) {}
    static gpu::EffectParameters parameters() { return lens(QPointF(0.5, 0.5), 1.0, 0.4); }
};

} // namespace gurnbox
