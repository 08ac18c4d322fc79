#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade with flames over it.
class Filter34 : public CodeBuiltFilter<Filter34> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
