#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Washes of colour over the picture.
class Filter27 : public CodeBuiltFilter<Filter27> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
