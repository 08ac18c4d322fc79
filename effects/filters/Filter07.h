#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A print on a textured ground, a little richer.
class Filter07 : public CodeBuiltFilter<Filter07> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
