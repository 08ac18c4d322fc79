#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Washes of colour with grain.
class Filter13 : public CodeBuiltFilter<Filter13> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
