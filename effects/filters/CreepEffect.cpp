#include "effects/filters/CreepEffect.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void CreepEffect::createFilterChainWithTexturePrefix(const QString& prefix)
{
    const auto colours = loadTextureImage(prefix + "filter_14_colours.jpg");
    const int height = colours ? colours->pixelSize().height() : 0;
    if (colours)
        pass1Texture = std::make_shared<gpu::StillImageSource>(*colours);
    blur_ = std::make_shared<StrongBlurFilter>();
    // The blur is measured on the texture: tuned for pictures of its size.
    if (colours)
        blur_->setPixelScale({colours->pixelSize()});
    blur_->setBlurSize(height * 65.0 / 1024.0);
    addChain({blur_, with<gpu::ColorBlendFilter>(pass1Texture)});
}

} // namespace gurnbox
