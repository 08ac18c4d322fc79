/*
 * Grades through a lookup table, then multiplies by a border image, darkening the picture wherever
 * the border is dark.
 */
#include "effects/filters/Filter12.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter12::createFilterChainWithTexturePrefix(const QString& prefix)
{
    // Loaded without the prefix.
    pass1Texture = loadTexture(QStringLiteral("lookup_12.png"));
    pass2Texture = loadTexture(prefix + "filter_12_border.png");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::MultiplyBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
