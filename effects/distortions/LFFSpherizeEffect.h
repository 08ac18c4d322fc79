#pragma once
#include "effects/distortions/LFFFatManEffect.h"

namespace gurnbox {

// Spherize: the fat-face warp about the middle of the picture.
class LFFSpherizeEffect : public LFFFatManEffect {
public:
    LFFSpherizeEffect() : LFFFatManEffect(QPointF(0.5, 0.5)) {}
};

} // namespace gurnbox
