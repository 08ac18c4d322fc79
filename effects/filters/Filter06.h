#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A vignetted, textured print. Its two images serve previews and full-size pictures alike.
class Filter06 : public CodeBuiltFilter<Filter06> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture, pass2Texture;
};

} // namespace gurnbox
