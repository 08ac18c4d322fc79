/*
 * Single-chunk fish-eye with a centre, a reach and a strength. Unlike the lens-based effects, it
 * links no shared Lens chunk.
 */
#include "effects/distortions/LFFFishEye.h"

#include "effects/distortions/DistortionGlsl.h"
#include "effects/distortions/LFFFishEye.glsl.h"

namespace gurnbox {

const gpu::EffectParameters& LFFFishEye::parameters()
{
    using P = gpu::EffectParameter;
    // Built on first call and shared by every instance, even before any instance is constructed.
    static const gpu::EffectParameters list{
        P::point("center", {0.5, 0.3}, "middle of the lens"),
        P::number("radius", 0.6, 0.1, 1.0, "reach of the lens; nothing moves beyond it"),
        P::number("scale", 0.7, 0.0, 0.8,
                  "strength: 0 leaves the picture, higher enlarges the middle, rows three times as hard as columns"),
    };
    return list;
}

LFFFishEye::LFFFishEye() : DistortionEffect(glsl::warpShader({glsl::LFFFishEye}))
{
    declareParameters(parameters());
}

} // namespace gurnbox
