#pragma once
#include "effects/filters/StrongBlurFilter.h"
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// The picture softened by three quarters of a strong blur, then made richer.
// The blur follows the height of the loaded image, so a thumbnail instance
// blurs less in proportion; a missing image makes the blur size 0.
class PlushEffect : public CodeBuiltFilter<PlushEffect> {
public:
    std::shared_ptr<StrongBlurFilter> blurFilter() const { return blur_; }

protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<StrongBlurFilter> blur_;
};

} // namespace gurnbox
