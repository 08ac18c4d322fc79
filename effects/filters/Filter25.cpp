/*
 * Multiplies the picture by a texture image, then applies contrast 1.3 to picture and texture
 * together.
 */
#include "effects/filters/Filter25.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter25::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_25_texture.jpg");
    addChain({
        with<gpu::MultiplyBlendFilter>(pass1Texture),
        contrast(1.3),
    });
}

} // namespace gurnbox
