#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// Grain under a colour grade, inside a border.
class Filter16 : public CodeBuiltFilter<Filter16> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture, pass3Texture;
};

} // namespace gurnbox
