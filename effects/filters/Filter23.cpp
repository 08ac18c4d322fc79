/*
 * Grades through a lookup table loaded without the prefix, then multiplies by a border image,
 * which darkens the picture where the border is dark.
 */
#include "effects/filters/Filter23.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter23::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_23.png"));
    pass2Texture = loadTexture(prefix + "filter_23_border.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::MultiplyBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
