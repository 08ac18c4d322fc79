#pragma once
#include "effects/distortions/LFFFatManEffect.h"

namespace gurnbox {

// Spherize: the fat-face warp about the middle of the picture.
class LFFSpherizeEffect : public LFFFatManEffect {
public:
    LFFSpherizeEffect() : LFFFatManEffect(parameters()) {}
    static gpu::EffectParameters parameters()
    {
        return gpu::extended(LFFFatManEffect::parameters(),
                             {gpu::EffectParameter::point("center", {0.5, 0.5}, "middle of the spherized box")});
    }
};

} // namespace gurnbox
