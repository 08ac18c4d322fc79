/*
 * Builds a four-pass colour chain: a green colour blend, a multiplied fade, screened stripes and
 * overlaid noise, each texture taken from the size prefix.
 */
#include "effects/filters/Filter01.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter01::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_01_green.jpg");
    pass2Texture = loadTexture(prefix + "filter_01_fade.jpg");
    pass3Texture = loadTexture(prefix + "filter_01_stripe.png");
    pass4Texture = loadTexture(prefix + "noise.jpg");
    // The passes run in list order, each taking the previous pass's output as its picture.
    addChain({
        with<gpu::ColorBlendFilter>(pass1Texture),
        with<gpu::MultiplyBlendFilter>(pass2Texture),
        with<gpu::ScreenBlendFilter>(pass3Texture),
        with<gpu::OverlayBlendFilter>(pass4Texture),
    });
}

} // namespace gurnbox
