#pragma once
#include "effects/gpu/ShaderFilter.h"

namespace gurnbox {

// The face left as it is: a pass-through, the distortion list's default.
class NormalEffect : public gpu::ShaderFilter {
public:
    NormalEffect();
};

} // namespace gurnbox
