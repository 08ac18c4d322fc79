#include "effects/stylised/StylisedEffects.h"

namespace gurnbox {

void registerStylisedEffects(gpu::FilterRegistry& registry)
{
}

} // namespace gurnbox
