#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A green film wash, faded and striped, with grain.
class Filter01 : public CodeBuiltFilter<Filter01> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture, pass3Texture, pass4Texture;
};

} // namespace gurnbox
