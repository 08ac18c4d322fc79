#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A hard-lit texture over the picture.
class Filter15 : public CodeBuiltFilter<Filter15> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
