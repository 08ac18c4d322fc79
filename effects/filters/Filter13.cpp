/*
 * Screens a colour image over the picture, then overlays the shared noise image for grain; the
 * same two steps as Filter09, with its own colour image.
 */
#include "effects/filters/Filter13.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter13::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_13_colours.jpg");
    pass2Texture = loadTexture(prefix + "noise.jpg");
    addChain({
        with<gpu::ScreenBlendFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
