/*
 * Shrinks the picture to 62% of its size, grades it through a lookup table, overlays strong noise,
 * then alpha-blends a border image over everything at full mix.
 */
#include "effects/filters/GothicEffect.h"

#include <QTransform>

#include "effects/filters/StyleFilterPasses.h"
#include "effects/gpu/filters/TransformFilter.h"

namespace gurnbox {

using namespace stylepasses;

void GothicEffect::createFilterChainWithTexturePrefix(const QString& prefix)
{
    colorMapTexture = loadTexture(QStringLiteral("lookup_26.png"));
    noiseTexture = loadTexture(prefix + "noise_strong.jpg");
    borderPicture = loadTexture(prefix + "filter_26_border.png");

    auto shrink = std::make_shared<gpu::TransformFilter>();
    shrink->setAffineTransform(QTransform::fromScale(0.62, 0.62));
    shrink->setIgnoreAspectRatio(true);
    auto border = alphaBlend(1.0);
    // The border image goes in at the blend's location 1, the same way with() attaches textures to
    // other passes.
    attachTexture(borderPicture, border);
    addChain({
        shrink,
        with<gpu::LookupFilter>(colorMapTexture),
        with<gpu::OverlayBlendFilter>(noiseTexture),
        border,
    });
}

} // namespace gurnbox
