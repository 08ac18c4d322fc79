#include "effects/mesh/MeshEffects.h"

namespace gurnbox {

void registerMeshEffects(gpu::FilterRegistry& registry)
{
}

} // namespace gurnbox
