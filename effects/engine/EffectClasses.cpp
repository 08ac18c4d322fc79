/*
 * Registers the class names of every effect family in the shared filter registry, starting with
 * the framework's ready-made filters. std::call_once runs the body only once per process. Even if
 * several threads call at the same moment, later callers wait until the first has finished.
 */
#include "effects/engine/EffectClasses.h"

#include <mutex>

#include "effects/distortions/DistortionEffects.h"
#include "effects/filters/StyleFilters.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/graph/GraphEffects.h"
#include "effects/mesh/MeshEffects.h"
#include "effects/stylised/StylisedEffects.h"

namespace gurnbox {

void registerAllEffects()
{
    static std::once_flag once;
    std::call_once(once, [] {
        auto& registry = gpu::FilterRegistry::shared();
        gpu::registerReadyMadeFilters(registry);
        registerGraphEffects(registry);
        registerDistortionEffects(registry);
        registerStyleFilters(registry);
        registerMeshEffects(registry);
        registerStylisedEffects(registry);
    });
}

} // namespace gurnbox
