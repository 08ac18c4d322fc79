#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Colour washes and a light border, a little richer.
class Filter21 : public CodeBuiltFilter<Filter21> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
