/*
 * Grades through a lookup table, then screens a fire image over it, so the flames only lighten the
 * graded picture.
 */
#include "effects/filters/Filter34.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter34::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(QStringLiteral("lookup_34.png"));
    pass2Texture = loadTexture(prefix + "filter_34_fire.jpg");
    addChain({
        with<gpu::LookupFilter>(pass1Texture),
        with<gpu::ScreenBlendFilter>(pass2Texture),
    });
}

} // namespace gurnbox
