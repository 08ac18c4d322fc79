#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// The picture shrunk inside a dark border, graded and grainy.
class GothicEffect : public CodeBuiltFilter<GothicEffect> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> colorMapTexture, noiseTexture, borderPicture;
};

} // namespace gurnbox
