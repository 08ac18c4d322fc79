#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A darkened frame lit by a flash of lightning, colours pushed.
class Filter05 : public CodeBuiltFilter<Filter05> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
