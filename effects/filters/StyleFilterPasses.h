#pragma once
#include <memory>

#include "effects/gpu/StillImageSource.h"
#include "effects/gpu/filters/BlendFilters.h"
#include "effects/gpu/filters/LookupFilter.h"
#include "effects/gpu/filters/ToneFilters.h"
#include "effects/graph/BaseFilter.h"

// Small makers for the passes the style filters chain together, so each
// filter reads as its chain and nothing else.
namespace gurnbox::stylepasses {

using Texture = std::shared_ptr<gpu::StillImageSource>;

// A blend (or the colour lookup) with its texture at location 1.
template <class Pass>
std::shared_ptr<Pass> with(const Texture& texture)
{
    auto pass = std::make_shared<Pass>();
    BaseFilter::attachTexture(texture, pass);
    return pass;
}

// A one-value tone pass (saturation, contrast, opacity) set to `value`.
template <class Pass>
std::shared_ptr<Pass> tone(double value)
{
    auto pass = std::make_shared<Pass>();
    pass->setValue(value);
    return pass;
}

inline auto saturation(double value)
{
    return tone<gpu::SaturationFilter>(value);
}
inline auto contrast(double value)
{
    return tone<gpu::ContrastFilter>(value);
}
inline auto opacity(double value)
{
    return tone<gpu::OpacityFilter>(value);
}

inline std::shared_ptr<gpu::AlphaBlendFilter> alphaBlend(double mix)
{
    auto pass = std::make_shared<gpu::AlphaBlendFilter>();
    pass->setMix(mix);
    return pass;
}

} // namespace gurnbox::stylepasses
