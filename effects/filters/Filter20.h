#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// The picture laid over a faint copy of itself, graded, inside a border.
class Filter20 : public CodeBuiltFilter<Filter20> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
