#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Hearts over the picture.
class Filter31 : public CodeBuiltFilter<Filter31> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
