/*
 * Saturation 1.2 and contrast 1.3 come first, so they act on the picture alone; the fire image is
 * then multiplied in and a texture overlaid.
 */
#include "effects/filters/Filter32.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter32::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_32_fire.png");
    pass2Texture = loadTexture(prefix + "filter_32_texture.jpg");
    addChain({
        saturation(1.2),
        contrast(1.3),
        with<gpu::MultiplyBlendFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
