#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade inside a light border.
class Filter24 : public CodeBuiltFilter<Filter24> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
