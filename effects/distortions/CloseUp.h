#pragma once
#include "effects/distortions/RadialMagnifier.h"

namespace gurnbox {

// A close-up: the whole middle of the picture magnified.
class CloseUp : public RadialMagnifier {
public:
    CloseUp() : RadialMagnifier(parameters()) {}
    static gpu::EffectParameters parameters() { return lens(QPointF(0.5, 0.5), 1.0, 0.6); }
};

} // namespace gurnbox
