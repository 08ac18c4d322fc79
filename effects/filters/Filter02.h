#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A colour grade roughened by heavy grain.
class Filter02 : public CodeBuiltFilter<Filter02> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
