/*
 * Builds a four-pass chain: the picture is multiplied by a vignette image, screened with a
 * lightning image, then given saturation 1.3 and contrast 1.1.
 */
#include "effects/filters/Filter05.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter05::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_05_vignette.jpg");
    pass2Texture = loadTexture(prefix + "filter_05_ligthning.jpg");
    addChain({
        with<gpu::MultiplyBlendFilter>(pass1Texture),
        with<gpu::ScreenBlendFilter>(pass2Texture),
        saturation(1.3),
        contrast(1.1),
    });
}

} // namespace gurnbox
