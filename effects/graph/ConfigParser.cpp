#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// The configuration parser is built with the configurable-graph work; until
// then a configured filter has an empty graph and yields no image.
void BaseFilter::parse() {}

} // namespace gurnbox
