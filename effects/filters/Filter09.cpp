/*
 * Screens a colour image over the picture, which can only lighten it, then overlays the noise
 * image for grain; both file names take the prefix.
 */
#include "effects/filters/Filter09.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter09::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_09_colours.jpg");
    pass2Texture = loadTexture(prefix + "noise.jpg");
    addChain({
        with<gpu::ScreenBlendFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
