#include "effects/filters/PlushEffect.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void PlushEffect::createFilterChainWithTexturePrefix(const QString& prefix)
{
    // The noise image only sets the blur's reach; it is never drawn.
    const auto noise = loadTextureImage(prefix + "noise.jpg");
    const int height = noise ? noise->pixelSize().height() : 0;

    // The group's input reaches both the blend and the blur that becomes the
    // blend's overlay.
    auto soften = alphaBlend(0.75);
    blur_ = std::make_shared<StrongBlurFilter>();
    // The blur is measured on the texture: tuned for pictures of its size.
    if (noise)
        blur_->setPixelScale({noise->pixelSize()});
    blur_->setBlurSize(height * 100.0 / 1024.0);
    blur_->addTarget(soften->asInput(), 1);
    addFilter(blur_);
    addChain({soften, saturation(1.2), contrast(1.25)});
    setInitialFilters({initialFilters().front(), blur_});
}

} // namespace gurnbox
