#pragma once
#include "effects/distortions/RadialMagnifier.h"

namespace gurnbox {

// A big nose: a magnifying lens on the middle of the face.
class LFFBigNoseEffect : public RadialMagnifier {
public:
    LFFBigNoseEffect() : RadialMagnifier(parameters()) {}
    static gpu::EffectParameters parameters() { return lens(QPointF(0.5, 0.5), 0.35, 0.6); }
};

} // namespace gurnbox
