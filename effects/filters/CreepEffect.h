#pragma once
#include "effects/filters/StrongBlurFilter.h"
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A heavy blur coloured by a wash image: a ghostly smear of the face.
// The blur follows the height of the loaded image, so a thumbnail instance
// blurs less in proportion; a missing image makes the blur size 0.
class CreepEffect : public CodeBuiltFilter<CreepEffect> {
public:
    std::shared_ptr<StrongBlurFilter> blurFilter() const { return blur_; }

protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
    std::shared_ptr<StrongBlurFilter> blur_;
};

} // namespace gurnbox
