/*
 * Grades through a lookup table, multiplies by a border, then overlays the strong noise image, so
 * the grain covers the border as well as the picture.
 */
#include "effects/filters/Filter22.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter22::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_22.png"));
    pass2Texture = loadTexture(prefix + "filter_22_border.jpg");
    pass3Texture = loadTexture(prefix + "noise_strong.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::MultiplyBlendFilter>(pass2Texture),
        with<gpu::OverlayBlendFilter>(pass3Texture),
    });
}

} // namespace gurnbox
