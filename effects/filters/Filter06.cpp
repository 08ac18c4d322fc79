#include "effects/filters/Filter06.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter06::createFilterChainWithTexturePrefix(const QString& /*prefix*/)
{
    // Both images are loaded by their plain names at either size.
    pass1Texture = loadTexture(QStringLiteral("filter_06_vignette.jpg"));
    pass2Texture = loadTexture(QStringLiteral("filter_06_texture.jpg"));
    addChain({
        with<gpu::MultiplyBlendFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
        saturation(1.2),
        contrast(1.15),
    });
}

} // namespace gurnbox
