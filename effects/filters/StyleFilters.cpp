#include "effects/filters/StyleFilters.h"

namespace gurnbox {

void registerStyleFilters(gpu::FilterRegistry& registry)
{
}

} // namespace gurnbox
