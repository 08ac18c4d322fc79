#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A brightened picture inside a border, with grain and a tear-stained texture.
class Filter29 : public CodeBuiltFilter<Filter29> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture, pass3Texture, pass4Texture;
};

} // namespace gurnbox
