/*
 * Grades through a lookup table, overlays noise, multiplies by a texture, and applies contrast 1.5
 * last, so the contrast also stretches the grain and texture.
 */
#include "effects/filters/Filter17.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter17::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_17.png"));
    pass2Texture = loadTexture(prefix + "noise.jpg");
    pass3Texture = loadTexture(prefix + "filter_17_texture.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::OverlayBlendFilter>(pass2Texture),
        with<gpu::MultiplyBlendFilter>(pass3Texture),
        contrast(1.5),
    });
}

} // namespace gurnbox
