#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade inside a border.
class Filter12 : public CodeBuiltFilter<Filter12> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
