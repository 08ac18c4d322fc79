/*
 * Screens a colour image and then a border image over the picture, so both only lighten it, and
 * applies saturation 1.2 last.
 */
#include "effects/filters/Filter21.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter21::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_21_colours.jpg");
    pass2Texture = loadTexture(prefix + "filter_21_border.jpg");
    addChain({
        with<gpu::ScreenBlendFilter>(pass1Texture),
        with<gpu::ScreenBlendFilter>(pass2Texture),
        saturation(1.2),
    });
}

} // namespace gurnbox
