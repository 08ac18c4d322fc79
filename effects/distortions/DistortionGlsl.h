#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// GLSL pieces shared by the distortion shaders, each a file beside this one:
// - Easing: easeIn, easeOut and easeInOut(k, c) of the eased warps. π is
//   written out to 30 places there and nowhere else.
// - Polar: polar form (radius, angle) of a vector and back. The origin has no
//   angle; it gets 0 so the result stays defined there.
// - Lens: one lens of the magnifiers: inside radius R of `point`, measured
//   from the unmoved pixel p, the running sample q is pulled towards the
//   point by (1 - s·(R - d)/R)²; the pull fades to nothing at R (strictly
//   inside only). shrinkLens divides by the same factor instead, pushing q
//   away; where that factor is 0 (s = 1 at the very point) q is left as it is.
// - SamuraiWave: columns bow in and out with a cosine down the rows.
// - RowWave: the hour-glass wave of rows; w is the wave's height at this
//   column.
// - CartoonBulge: the cartoon bulge of one signed coordinate a about the face
//   centre: keep part of it, and grow the rest with a smoothstep from edge0
//   to 0.5.
// - BuggyLenses: the bug-eyed lenses over both eyes and the nose (after Lens).
// - HeadScale: the whole warp of the head pinch and the head wall, within
//   `radius` of the centre v scaled by @base@ + scale·(0.5 − d)/0.5; each
//   fills in its own base.
#include "effects/distortions/BuggyLenses.glsl.h"
#include "effects/distortions/CartoonBulge.glsl.h"
#include "effects/distortions/Easing.glsl.h"
#include "effects/distortions/HeadScale.glsl.h"
#include "effects/distortions/Lens.glsl.h"
#include "effects/distortions/Polar.glsl.h"
#include "effects/distortions/RowWave.glsl.h"
#include "effects/distortions/SamuraiWave.glsl.h"
#include "effects/gpu/ShaderSlots.h"

// Every distortion is written as one function, `vec2 warp(vec2 p)`, in a
// file beside its class, that returns where the output pixel at p samples the
// input; warpShader wraps it into a fragment shader.
namespace gurnbox::glsl {

// The fragment shader made of the given pieces (helpers first, then the
// member's uniforms and its warp function).
std::string warpShader(std::initializer_list<std::string_view> pieces);

} // namespace gurnbox::glsl
