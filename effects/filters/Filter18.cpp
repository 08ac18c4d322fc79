/*
 * Overlays the noise image for grain, then multiplies by a border image, so the border is laid
 * over the grain rather than under it.
 */
#include "effects/filters/Filter18.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter18::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "noise.jpg");
    pass2Texture = loadTexture(prefix + "filter_18_border.jpg");
    addChain({
        with<gpu::OverlayBlendFilter>(pass1Texture),
        with<gpu::MultiplyBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
