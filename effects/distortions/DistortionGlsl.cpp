/*
 * Joins the pieces in the given order and fills the result into the pieces slot of the Warp
 * template, giving one fragment shader.
 */
#include "effects/distortions/DistortionGlsl.h"

#include "effects/distortions/Warp.glsl.h"
#include "effects/gpu/ShaderSlots.h"

namespace gurnbox::glsl {

std::string warpShader(std::initializer_list<std::string_view> pieces)
{
    std::string joined;
    for (std::string_view piece : pieces)
        joined += piece;
    return gpu::fillShaderSlots(Warp, {{"pieces", joined}});
}

} // namespace gurnbox::glsl
