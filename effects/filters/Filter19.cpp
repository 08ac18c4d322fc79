/*
 * Grades through a lookup table, then overlays a border image; unlike the multiplied borders
 * elsewhere, an overlaid border can lighten as well as darken.
 */
#include "effects/filters/Filter19.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter19::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_19.png"));
    pass2Texture = loadTexture(prefix + "filter_19_border.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
