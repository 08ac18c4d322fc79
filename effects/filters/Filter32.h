#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Fire burnt into a punchier picture, then a texture.
class Filter32 : public CodeBuiltFilter<Filter32> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
