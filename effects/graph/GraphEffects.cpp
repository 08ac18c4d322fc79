/*
 * Makes the configurable graph filter creatable under the class name BaseFilter.
 */
#include "effects/graph/GraphEffects.h"

#include "effects/graph/BaseFilter.h"

namespace gurnbox {

void registerGraphEffects(gpu::FilterRegistry& registry)
{
    registry.add<BaseFilter>("BaseFilter");
}

} // namespace gurnbox
