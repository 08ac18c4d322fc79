#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A hard colour grade, vignetted and textured, at double contrast.
class Filter30 : public CodeBuiltFilter<Filter30> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture, pass3Texture;
};

} // namespace gurnbox
