/*
 * Resolves a command-line distortion name. A catalogue display name is tried first, then a GPU
 * registry class that is no colour filter's class. Anything else fails with the nearest display
 * names.
 */
#include "cli/DistortionNames.h"

#include "cli/Output.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox::cli {

Outcome<QString> distortionClassNamed(const QString& name)
{
    const FilterEngine& engine = FilterEngine::instance();
    if (const Distortion* d = engine.distortionNamed(name))
        return d->className;
    if (gpu::FilterRegistry::shared().contains(name) && !engine.filterOfClass(name))
        return name;
    QStringList known;
    for (const auto& d : engine.distortions())
        known << d.name;
    return Failure(
        QStringLiteral("unknown distortion \"%1\"; nearest: %2").arg(name, nearestNames(name, known).join(", ")),
        FailureKind::UnknownName);
}

} // namespace gurnbox::cli
