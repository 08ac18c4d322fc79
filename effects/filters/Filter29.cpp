#include "effects/filters/Filter29.h"

#include "effects/filters/StyleFilterPasses.h"

namespace gurnbox {

using namespace stylepasses;

void Filter29::createFilterChainWithTexturePrefix(const QString& prefix)
{
    pass1Texture = loadTexture(prefix + "filter_29_texture.jpg");
    pass2Texture = loadTexture(prefix + "filter_29_border.jpg");
    pass3Texture = loadTexture(prefix + "noise.jpg");
    pass4Texture = loadTexture(prefix + "filter_29_tear.jpg");

    // The faded pass takes the texture as its first input, and then the
    // group's input too, as an initial filter: the latest frame wins.
    auto faded = opacity(0.5);
    if (pass1Texture) {
        pass1Texture->addTarget(faded->asInput(), 0);
        pass1Texture->processImage();
    }
    auto brighten = std::make_shared<gpu::ScreenBlendFilter>();
    faded->addTarget(brighten->asInput(), 1);
    addFilter(faded);
    addChain({
        brighten,
        with<gpu::MultiplyBlendFilter>(pass2Texture),
        with<gpu::OverlayBlendFilter>(pass3Texture),
        with<gpu::MultiplyBlendFilter>(pass4Texture),
    });
    setInitialFilters({faded, initialFilters().front()});
}

} // namespace gurnbox
