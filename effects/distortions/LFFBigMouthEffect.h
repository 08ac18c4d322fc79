#pragma once
#include "effects/distortions/RadialMagnifier.h"

namespace gurnbox {

// A big mouth: a magnifying lens low on the face.
class LFFBigMouthEffect : public RadialMagnifier {
public:
    LFFBigMouthEffect() : RadialMagnifier(parameters()) {}
    static gpu::EffectParameters parameters() { return lens(QPointF(0.5, 0.7), 0.25, 0.6); }
};

} // namespace gurnbox
