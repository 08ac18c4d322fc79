/*
 * Builds the colour lookup as a one-stage two-input pass whose single value is its intensity, from
 * 0 to 1 with a default of 1.
 */
#include "effects/gpu/filters/LookupFilter.h"

#include "effects/gpu/filters/LookupStage.glsl.h"

namespace gurnbox::gpu {

LookupFilter::LookupFilter() : OneStageFilter(std::string(glsl::LookupStage), parameters()) {}

const EffectParameters& LookupFilter::parameters()
{
    static const EffectParameters list{EffectParameter::number(
        "intensity", 1.0, 0.0, 1.0, "how much of the looked-up colour replaces the picture's: 0 none, 1 all")};
    return list;
}

} // namespace gurnbox::gpu
