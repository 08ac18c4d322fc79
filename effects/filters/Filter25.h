#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A print on a textured ground at higher contrast.
class Filter25 : public CodeBuiltFilter<Filter25> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
