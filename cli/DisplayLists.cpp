/*
 * Checks for a usable GL context, then builds the engine's display lists with terminal progress:
 * distortions first, then colour filters. Both passes share one TerminalProgress line.
 */
#include "cli/DisplayLists.h"

#include "cli/Progress.h"
#include "effects/gpu/GpuContext.h"

namespace gurnbox::cli {

Outcome<void> checkGlContext(const QString& command)
{
    const gpu::GpuContext& gpu = gpu::GpuContext::shared();
    if (!gpu.isAvailable())
        return Failure(QStringLiteral("%1: no GL context (%2)").arg(command, gpu.availability().error()));
    return {};
}

void buildDisplayLists(EffectDisplayLists& lists, const QString& command)
{
    TerminalProgress progress;
    lists.buildDistortionList([&](int done, int total) {
        progress.show(QStringLiteral("%1: distortion %2 of %3").arg(command).arg(done).arg(total));
    });
    lists.buildColourEffectList([&](int done, int total) {
        progress.show(QStringLiteral("%1: colour filter %2 of %3").arg(command).arg(done).arg(total));
    });
}

} // namespace gurnbox::cli
