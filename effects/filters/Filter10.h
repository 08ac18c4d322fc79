#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Light leaks over the picture.
class Filter10 : public CodeBuiltFilter<Filter10> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
