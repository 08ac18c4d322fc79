/*
 * Grades colours through a single lookup table; the prefix goes unused, since the table is loaded
 * by its plain name.
 */
#include "effects/filters/Filter33.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter33::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_33.png"));
    addChain({with<gpu::LookupFilter>(pass1Texture)});
}

} // namespace gurnbox
