/*
 * Chipmunk warp: an eased squeeze of the eyes, then the nose and mouth blown up. The Easing chunk
 * is linked ahead of the effect's own chunk.
 */
#include "effects/distortions/LFFChipmunk.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFChipmunk.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFChipmunk::parameters()
{
    using P = gpu::EffectParameter;
    static const gpu::EffectParameters list{
        P::point("leftEyeCenter", {0.3, 0.71}, "middle of the left eye", {0.0, 0.0}, {0.45, 1.0}),
        P::point("rightEyeCenter", {0.7, 0.71}, "middle of the right eye", {0.55, 0.0}, {1.0, 1.0}),
        P::point("noseCenter", {0.5, 0.92}, "middle of the blown-up nose and mouth"),
        P::number("radius", 0.42, 0.1, 0.6, "reach of the nose and mouth enlargement; the eyes' reach is half of it"),
        P::number(
            "scale", 2.5, 1.0, 4.0,
            "strength: 1 leaves the face, higher squeezes the eyes and enlarges the nose and mouth that many times"),
    };
    return list;
}

LFFChipmunk::LFFChipmunk() : DistortionEffect(glsl::warpShader({glsl::Easing, glsl::LFFChipmunk}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
