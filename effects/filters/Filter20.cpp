#include "effects/filters/Filter20.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter20::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_20.png"));
    pass2Texture = loadTexture(prefix + "filter_20_border.jpg");

    // The group's input reaches both the blend and the faded copy that
    // becomes the blend's overlay.
    auto blend = alphaBlend(1.0);
    auto faded = opacity(0.25);
    faded->addTarget(blend->asInput(), 1);
    auto lookup = with<gpu::LookupFilter>(pass1Texture);
    auto border = with<gpu::MultiplyBlendFilter>(pass2Texture);
    addFilter(faded);
    addChain({blend, lookup, border});
    setInitialFilters({initialFilters().front(), faded});
}

} // namespace gurnbox
