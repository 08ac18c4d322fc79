/*
 * Screens one lights image, loaded under the prefix, over the picture; black areas of that image
 * leave the picture unchanged.
 */
#include "effects/filters/Filter10.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter10::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_10_lights.jpg");
    addChain({with<gpu::ScreenBlendFilter>(pass1Texture)});
}

} // namespace gurnbox
