#pragma once
#include "effects/gpu/TwoInputFilter.h"

namespace gurnbox::gpu {

// Colour lookup through a 512 × 512 table at location 1: 8 × 8 tiles of
// 64 × 64, blue selects the tile (two neighbouring tiles mixed), red runs
// across and green down within a tile. `intensity` mixes the original back
// in (1 = full lookup).
class LookupFilter : public OneStageFilter {
public:
    LookupFilter();
    static const EffectParameters& parameters();
    double intensity() const { return value(); }
    void setIntensity(double intensity) { setValue(intensity); }
};

} // namespace gurnbox::gpu
