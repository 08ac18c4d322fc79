/*
 * Screens one colour image, loaded under the prefix, over the picture as its only pass.
 */
#include "effects/filters/Filter27.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter27::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_27_colours.jpg");
    addChain({with<gpu::ScreenBlendFilter>(pass1Texture)});
}

} // namespace gurnbox
