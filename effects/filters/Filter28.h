#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A print on a textured ground, with grain.
class Filter28 : public CodeBuiltFilter<Filter28> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
