#pragma once
#include "effects/distortions/RadialMagnifier.h"

namespace gurnbox {

// One big eye: a small magnifying lens on the left eye.
class Eyeball : public RadialMagnifier {
public:
    Eyeball() : RadialMagnifier(parameters()) {}
    static gpu::EffectParameters parameters() { return lens(QPointF(0.3, 0.4), 0.15, 0.6); }
};

} // namespace gurnbox
