#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// The picture shrunk towards the top of the frame, textured, inside a jewelled border.
class BlingEffect : public CodeBuiltFilter<BlingEffect> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> overlayPicture, borderPicture;
};

} // namespace gurnbox
