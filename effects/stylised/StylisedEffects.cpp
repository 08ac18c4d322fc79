/*
 * Registers the four stylised classes, each keyed by its own class name, so the registry can make
 * them by that name.
 */
#include "effects/stylised/StylisedEffects.h"

#include "effects/stylised/FFMCropFilter.h"
#include "effects/stylised/LFFSketchEffect.h"
#include "effects/stylised/LFFSmoothToonEffect.h"
#include "effects/stylised/LFFWoozyEffect.h"

namespace gurnbox {

void registerStylisedEffects(gpu::FilterRegistry& registry)
{
    registry.add<LFFSmoothToonEffect>("LFFSmoothToonEffect");
    registry.add<LFFWoozyEffect>("LFFWoozyEffect");
    registry.add<LFFSketchEffect>("LFFSketchEffect");
    registry.add<FFMCropFilter>("FFMCropFilter");
}

} // namespace gurnbox
