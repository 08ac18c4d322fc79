/*
 * Declares the grain-and-border filter, which builds its chain from the two images it holds.
 */
#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Grain inside a border.
class Filter18 : public CodeBuiltFilter<Filter18> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
