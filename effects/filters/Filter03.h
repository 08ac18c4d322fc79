/*
 * Declares Filter03, a code-built filter that holds its single noise texture in a member.
 */
#pragma once
#include "effects/graph/BaseFilter.h"

namespace gurnbox {

// A grainy photographic negative.
class Filter03 : public CodeBuiltFilter<Filter03> {
protected:
    void createFilterChainWithTexturePrefix(const QString& prefix) override;

private:
    std::shared_ptr<gpu::StillImageSource> pass1Texture;
};

} // namespace gurnbox
