/*
 * Grades through a lookup table, multiplies by a vignette, screens a texture over the result, then
 * applies contrast 2.0, which acts on the vignette and texture too.
 */
#include "effects/filters/Filter30.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter30::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_30.png"));
    pass2Texture = loadTexture(prefix + "filter_30_vignette.jpg");
    pass3Texture = loadTexture(prefix + "filter_30_texture.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::MultiplyBlendFilter>(pass2Texture),
        with<gpu::ScreenBlendFilter>(pass3Texture),
        contrast(2.0),
    });
}

} // namespace gurnbox
