/*
 * A single hard-light pass blends one texture image, loaded under the prefix, into the picture.
 */
#include "effects/filters/Filter15.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter15::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_15_texture.jpg");
    addChain({with<gpu::HardLightBlendFilter>(pass1Texture)});
}

} // namespace gurnbox
