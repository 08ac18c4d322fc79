#pragma once
#include "effects/distortions/RadialMagnifier.h"

namespace gurnbox {

// An alien: a big magnified forehead and eyes.
class LFFAlienEffect : public RadialMagnifier {
public:
    LFFAlienEffect() : RadialMagnifier(parameters()) {}
    static gpu::EffectParameters parameters() { return lens(QPointF(0.5, 0.3), 0.35, 0.6); }
};

} // namespace gurnbox
