#pragma once
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox::gpu {

// Grey of the pixel's luminance (Rec. 709 weights); alpha kept.
class LuminanceFilter : public ShaderFilter {
public:
    LuminanceFilter();
};

} // namespace gurnbox::gpu
