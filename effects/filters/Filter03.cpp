/*
 * Inverts the picture's colours, then overlays the prefixed noise texture as grain.
 */
#include "effects/filters/Filter03.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter03::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "noise.jpg");
    // The inversion needs no texture, so it is made plainly rather than through with.
    addChain({
        std::make_shared<gpu::ColorInvertFilter>(),
        with<gpu::OverlayBlendFilter>(pass1Texture),
    });
}

} // namespace gurnbox
