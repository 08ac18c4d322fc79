/*
 * Joins two shader snippets into one warp shader, the shared samurai wave first and then this
 * effect's own, and declares no parameters.
 */
#include "effects/distortions/LFFSamuraiFilter.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFSamuraiFilter.glsl.h"

namespace gurnbox {

LFFSamuraiFilter::LFFSamuraiFilter() : DistortionEffect(glsl::warpShader({glsl::SamuraiWave, glsl::LFFSamuraiFilter}))
{
}

} // namespace gurnbox
