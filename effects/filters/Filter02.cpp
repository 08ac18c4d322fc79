/*
 * Grades the picture through a lookup texture, then overlays strong noise.
 */
#include "effects/filters/Filter02.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter02::createFilterChainWithTexturePrefix(const QString& prefix)
{
    // The lookup table takes no prefix, so every size shares one table while the noise follows the
    // prefix.
    pass1Texture = loadTexture(QStringLiteral("lookup_02.png"));
    pass2Texture = loadTexture(prefix + "noise_strong.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
