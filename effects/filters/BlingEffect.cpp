#include "effects/filters/BlingEffect.h"

#include <QTransform>

#include "effects/filters/StyleFilterPasses.h"
#include "effects/gpu/filters/TransformFilter.h"

namespace gurnbox {

using namespace stylepasses;

void BlingEffect::createFilterChainWithTexturePrefix(const QString& prefix)
{
    overlayPicture = loadTexture(prefix + "filter_08_texture.jpg");
    borderPicture = loadTexture(prefix + "filter_08_border.png");

    // Shrunk to 0.62 of the frame, then moved by a quarter frame in the
    // shrunk frame: x' = 0.62·x, y' = 0.62·y − 0.155.
    auto shrink = std::make_shared<gpu::TransformFilter>();
    shrink->setAffineTransform(QTransform(0.62, 0, 0, 0.62, 0, -0.155));
    shrink->setIgnoreAspectRatio(true);
    auto border = alphaBlend(1.0);
    attachTexture(borderPicture, border);
    addChain({
        shrink,
        with<gpu::OverlayBlendFilter>(overlayPicture),
        border,
    });
}

} // namespace gurnbox
