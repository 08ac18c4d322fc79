/*
 * Grades colours through a lookup table, screens a lights image over the result, then overlays
 * noise for grain last.
 */
#include "effects/filters/Filter11.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter11::createFilterChainWithTexturePrefix(const QString& prefix)
{
    // The table takes no prefix, so every prefix shares it.
    pass1Texture = loadTexture(QStringLiteral("lookup_11.png"));
    pass2Texture = loadTexture(prefix + "filter_11_lights.jpg");
    pass3Texture = loadTexture(prefix + "noise.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::ScreenBlendFilter>(pass2Texture),
        with<gpu::OverlayBlendFilter>(pass3Texture),
    });
}

} // namespace gurnbox
