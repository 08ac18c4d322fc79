/*
 * Registers the ready-made filters with a filter registry, each under its class name as a string,
 * so they can be created by that name.
 */
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/filters/BlendFilters.h"
#include "effects/gpu/filters/CropFilter.h"
#include "effects/gpu/filters/DuotoneFilter.h"
#include "effects/gpu/filters/GaussianBlurFilter.h"
#include "effects/gpu/filters/LookupFilter.h"
#include "effects/gpu/filters/LuminanceFilter.h"
#include "effects/gpu/filters/PixellateFilter.h"
#include "effects/gpu/filters/ThresholdEdgeDetectionFilter.h"
#include "effects/gpu/filters/ToneFilters.h"
#include "effects/gpu/filters/ToonFilter.h"
#include "effects/gpu/filters/TransformFilter.h"
#include "effects/gpu/filters/VignetteFilter.h"

namespace gurnbox::gpu {

// There are twenty filters, one add line each. A new ready-made filter needs its header included
// above and one line here, with the name string spelled the same as the class.
void registerReadyMadeFilters(FilterRegistry& registry)
{
    registry.add<GaussianBlurFilter>("GaussianBlurFilter");
    registry.add<ToonFilter>("ToonFilter");
    registry.add<LuminanceFilter>("LuminanceFilter");
    registry.add<ThresholdEdgeDetectionFilter>("ThresholdEdgeDetectionFilter");
    registry.add<CropFilter>("CropFilter");
    registry.add<MultiplyBlendFilter>("MultiplyBlendFilter");
    registry.add<OverlayBlendFilter>("OverlayBlendFilter");
    registry.add<ScreenBlendFilter>("ScreenBlendFilter");
    registry.add<HardLightBlendFilter>("HardLightBlendFilter");
    registry.add<ColorBlendFilter>("ColorBlendFilter");
    registry.add<AlphaBlendFilter>("AlphaBlendFilter");
    registry.add<LookupFilter>("LookupFilter");
    registry.add<ContrastFilter>("ContrastFilter");
    registry.add<SaturationFilter>("SaturationFilter");
    registry.add<OpacityFilter>("OpacityFilter");
    registry.add<ColorInvertFilter>("ColorInvertFilter");
    registry.add<TransformFilter>("TransformFilter");
    registry.add<VignetteFilter>("VignetteFilter");
    registry.add<DuotoneFilter>("DuotoneFilter");
    registry.add<PixellateFilter>("PixellateFilter");
}

} // namespace gurnbox::gpu
