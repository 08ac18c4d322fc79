/*
 * Grain is overlaid before the lookup, so the grade recolours the grain too; the border is
 * multiplied in last, so neither step changes it.
 */
#include "effects/filters/Filter16.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter16::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "noise.jpg");
    pass2Texture = loadTexture(QStringLiteral("lookup_16.png"));
    pass3Texture = loadTexture(prefix + "filter_16_border.jpg");
    addChain({
        with<gpu::OverlayBlendFilter>(pass1Texture),
        with<gpu::LookupFilter>(pass2Texture),
        with<gpu::MultiplyBlendFilter>(pass3Texture),
    });
}

} // namespace gurnbox
