#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// GLSL pieces shared by the distortion shaders. Every distortion is written
// as one function, `vec2 warp(vec2 p)`, that returns where the output pixel
// at p samples the input; warpShader wraps it into a fragment shader.
namespace gurnbox::glsl {

// The fragment shader made of the given pieces (helpers first, then the
// member's uniforms and its warp function).
std::string warpShader(std::initializer_list<std::string_view> pieces);

// easeIn, easeOut and easeInOut(k, c) of the eased warps. π is written out
// to 30 places here and nowhere else.
inline constexpr std::string_view easing = R"(
const float PI = 3.141592653589793238462643383279;
float easeIn(float k)
{
    return sign(k) * (1.0 + sin(PI / 2.0 * k - PI / 2.0));
}
float easeOut(float k)
{
    return sin(PI / 2.0 * k);
}
float easeInOut(float k, float c)
{
    if (k < c)
        return c * easeIn(k / c);
    float r = easeOut((k - c) / (1.0 - c));
    r = 1.0 - (1.0 - r) * (1.0 - r);
    return c + (1.0 - c) * r;
}
)";

// Polar form (radius, angle) of a vector and back. The origin has no angle;
// it gets 0 so the result stays defined there.
inline constexpr std::string_view polar = R"(
vec2 toPolar(vec2 n)
{
    float r = length(n);
    return vec2(r, r > 0.0 ? atan(n.y, n.x) : 0.0);
}
vec2 fromPolar(vec2 polar)
{
    return polar.x * vec2(cos(polar.y), sin(polar.y));
}
)";

// One lens of the magnifiers: inside radius R of `point`, measured from the
// unmoved pixel p, the running sample q is pulled towards the point by
// (1 - s·(R - d)/R)²; the pull fades to nothing at R (strictly inside only).
// shrinkLens divides by the same factor instead, pushing q away; where that
// factor is 0 (s = 1 at the very point) q is left as it is.
inline constexpr std::string_view lens = R"(
vec2 magnifyLens(vec2 q, vec2 p, vec2 point, float R, float s)
{
    float d = distance(p, point);
    if (d < R) {
        float k = 1.0 - s * (R - d) / R;
        q = point + (q - point) * (k * k);
    }
    return q;
}
vec2 shrinkLens(vec2 q, vec2 p, vec2 point, float R, float s)
{
    float d = distance(p, point);
    if (d < R) {
        float k = 1.0 - s * (R - d) / R;
        if (k != 0.0)
            q = point + (q - point) / (k * k);
    }
    return q;
}
)";

// The samurai wave: columns bow in and out with a cosine down the rows.
inline constexpr std::string_view samuraiWave = R"(
vec2 samuraiWave(vec2 q)
{
    float w = cos(q.y * 2.0 * 3.14) / 1.5;
    float x0 = q.x - 0.5;
    float k = 1.0 + w * (abs(x0) - 0.5);
    return vec2(x0 * k * k + 0.5, q.y);
}
)";

// The hour-glass wave of rows: w is the wave's height at this column.
inline constexpr std::string_view rowWave = R"(
vec2 rowWave(vec2 p, float w)
{
    float y0 = p.y - 0.5;
    float k = 1.0 + w * (abs(y0) - 0.5);
    return vec2(p.x, y0 / (k * k) + 0.5);
}
)";

// The cartoon bulge of one signed coordinate a about the face centre: keep
// part of it, and grow the rest with a smoothstep from edge0 to 0.5.
inline constexpr std::string_view cartoonBulge = R"(
float cartoonBulge(float a, float keep, float edge0)
{
    float m = abs(a);
    m = keep * m + (1.0 - keep) * smoothstep(edge0, 0.5, m) * m;
    return a < 0.0 ? -m : m;
}
)";

} // namespace gurnbox::glsl
