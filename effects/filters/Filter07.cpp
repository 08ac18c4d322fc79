/*
 * Multiplies the picture by one texture image loaded under the given prefix, then applies
 * saturation 1.2 and contrast 1.1 to the result.
 */
#include "effects/filters/Filter07.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter07::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_07_texture.jpg");
    addChain({
        with<gpu::MultiplyBlendFilter>(pass1Texture),
        saturation(1.2),
        contrast(1.1),
    });
}

} // namespace gurnbox
