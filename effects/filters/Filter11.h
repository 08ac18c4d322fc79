#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade with light leaks and grain.
class Filter11 : public CodeBuiltFilter<Filter11> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture, pass3Texture;
};

} // namespace gurnbox
