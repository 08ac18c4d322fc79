/*
 * Multiplies the picture by a texture image, then overlays the noise image, so the grain sits on
 * top of the texture.
 */
#include "effects/filters/Filter28.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter28::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_28_texture.jpg");
    pass2Texture = loadTexture(prefix + "noise.jpg");
    addChain({
        with<gpu::MultiplyBlendFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
