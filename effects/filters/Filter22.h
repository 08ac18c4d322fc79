#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade inside a border, with heavy grain.
class Filter22 : public CodeBuiltFilter<Filter22> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture, pass3Texture;
};

} // namespace gurnbox
