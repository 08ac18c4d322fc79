#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A graded, grainy, textured print at high contrast.
class Filter17 : public CodeBuiltFilter<Filter17> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture, pass3Texture;
};

} // namespace gurnbox
