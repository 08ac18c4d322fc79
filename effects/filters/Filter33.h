#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade and nothing else.
class Filter33 : public CodeBuiltFilter<Filter33> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
