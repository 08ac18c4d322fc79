/*
 * Screens one hearts image, loaded under the prefix, over the picture as its only pass.
 */
#include "effects/filters/Filter31.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter31::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_31_hearts.jpg");
    addChain({with<gpu::ScreenBlendFilter>(pass1Texture)});
}

} // namespace gurnbox
