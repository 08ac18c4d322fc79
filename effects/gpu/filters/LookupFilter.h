#pragma once
#include "effects/gpu/TwoInputFilter.h"

namespace gurnbox::gpu {

// Colour lookup through a 512 × 512 table at location 1: 8 × 8 tiles of
// 64 × 64, blue selects the tile (two neighbouring tiles mixed), red runs
// across and green down within a tile. `intensity` mixes the original back
// in (1 = full lookup).
class LookupFilter : public TwoInputFilter, public PointStagePass {
public:
    LookupFilter();
    std::optional<PointStage> pointStage() const override;
    static const EffectParameters& parameters();
    double intensity() const { return intensity_; }
    void setIntensity(double intensity);

private:
    double intensity_ = 1.0;
    GLint intensityUniform_ = -1;
};

} // namespace gurnbox::gpu
