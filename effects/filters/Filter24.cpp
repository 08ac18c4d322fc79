/*
 * Grades through a lookup table, then screens a border image over it, so the border only lightens
 * the graded picture.
 */
#include "effects/filters/Filter24.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter24::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_24.png"));
    pass2Texture = loadTexture(prefix + "filter_24_border.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::ScreenBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
