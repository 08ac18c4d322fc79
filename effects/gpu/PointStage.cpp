/*
 * Builds the one-pass fragment shaders for a point stage by putting the stage's GLSL into the
 * @stage@ slot of a shared shader template.
 */
#include "effects/gpu/PointStage.h"

#include "effects/gpu/OneInputPointStage.glsl.h"
#include "effects/gpu/OnePointStage.glsl.h"
#include "effects/gpu/ShaderSlots.h"

namespace gurnbox::gpu {

std::string onePointStageShader(std::string_view stage)
{
    return fillShaderSlots(glsl::OnePointStage, {{"stage", stage}});
}

std::string oneInputPointStageShader(std::string_view stage)
{
    return fillShaderSlots(glsl::OneInputPointStage, {{"stage", stage}});
}

} // namespace gurnbox::gpu
