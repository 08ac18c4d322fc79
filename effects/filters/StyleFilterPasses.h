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

inline std::shared_ptr<gpu::SaturationFilter> saturation(double value)
{
    auto pass = std::make_shared<gpu::SaturationFilter>();
    pass->setSaturation(value);
    return pass;
}

inline std::shared_ptr<gpu::ContrastFilter> contrast(double value)
{
    auto pass = std::make_shared<gpu::ContrastFilter>();
    pass->setContrast(value);
    return pass;
}

inline std::shared_ptr<gpu::OpacityFilter> opacity(double value)
{
    auto pass = std::make_shared<gpu::OpacityFilter>();
    pass->setOpacity(value);
    return pass;
}

inline std::shared_ptr<gpu::AlphaBlendFilter> alphaBlend(double mix)
{
    auto pass = std::make_shared<gpu::AlphaBlendFilter>();
    pass->setMix(mix);
    return pass;
}

} // namespace gurnbox::stylepasses
