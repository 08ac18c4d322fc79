#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade with an overlaid border.
class Filter19 : public CodeBuiltFilter<Filter19> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
