/*
 * Models in double precision, for each distortion class name, which input position an output pixel
 * samples, so that a test can compare it with what the GPU shaders produce. V is a small
 * two-component vector whose operators all work per component, like GLSL's vec2, and the free
 * helpers copy GLSL's mix, mod and smoothstep so that the formulas read as they do in shader code.
 * The detail namespace holds shared pieces: lenses, easing curves, polar and centring helpers, and
 * the two longer face warps. cases() builds its table once and returns it by reference. Every
 * entry but the polka dots wraps a point-to-point map that ignores aspect and never yields black.
 */
#pragma once
// Double-precision references of every distortion at its defaults, written
// straight from the formulas, for comparison with what the shaders sample.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace gurnbox::test::warps {

struct V {
    double x = 0, y = 0;
};
inline V operator+(V a, V b)
{
    return {a.x + b.x, a.y + b.y};
}
inline V operator-(V a, V b)
{
    return {a.x - b.x, a.y - b.y};
}
inline V operator*(V a, double k)
{
    return {a.x * k, a.y * k};
}
// Per-component product, not a dot product; the face warps use it to scale the y offset by the a
// vector.
inline V operator*(V a, V b)
{
    return {a.x * b.x, a.y * b.y};
}
inline V operator/(V a, V b)
{
    return {a.x / b.x, a.y / b.y};
}
inline V operator/(V a, double k)
{
    return {a.x / k, a.y / k};
}
inline double dot(V a, V b)
{
    return a.x * b.x + a.y * b.y;
}
inline double len(V a)
{
    return std::hypot(a.x, a.y);
}
inline V mix(V a, V b, double t)
{
    return a * (1 - t) + b * t;
}
inline double mix(double a, double b, double t)
{
    return a * (1 - t) + b * t;
}
// Floored like GLSL's mod, so the result takes y's sign, unlike std::fmod: glslMod(-0.25, 0.2) =
// -0.25 - 0.2·floor(-1.25) = 0.15, where fmod gives -0.05.
inline double glslMod(double x, double y)
{
    return x - y * std::floor(x / y);
}
inline double smoothstep(double e0, double e1, double x)
{
    // Hermite 3t² − 2t³ after clamping, so it is 0 up to e0 and 1 from e1 on; smoothstep(0.25,
    // 0.5, 0.375) = 0.5.
    const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// What one output pixel shows: the input at q, or black.
struct Sample {
    // Normalized source position, 0..1 across the frame; expectedAt converts it to clamped pixel
    // units.
    V q;
    bool black = false;
    // So close to the edge of a dot that float and double may disagree.
    bool marginal = false;
};

// p is the pixel's normalized position, aspect the frame's height / width.
using Reference = std::function<Sample(V p, double aspect)>;

struct Case {
    // Must match a name in the distortion registry; the table test compares the two name sets for
    // equality.
    std::string className;
    Reference reference;
};

namespace detail {
constexpr double pi = 3.14159265358979323846;
inline double easeIn(double k)
{
    // -1, 0 or 1. Since sin(x − π/2) = −cos x this is sign(k)·(1 − cos(πk/2)), flat at 0 and
    // reaching 1 at k = 1; easeIn(0.5) ≈ 0.293.
    const double sign = (k > 0) - (k < 0);
    return sign * (1 + std::sin(pi / 2 * k - pi / 2));
}
inline double easeOut(double k)
{
    return std::sin(pi / 2 * k);
}
// Eases in up to the knee c, then eases out over the rest. The 1 − (1 − r)² step flattens the
// approach to 1, and easeInOut(1, c) = 1. With c = 0.7, k = 0.35 gives 0.7·easeIn(0.5) ≈ 0.205.
inline double easeInOut(double k, double c)
{
    if (k < c)
        return c * easeIn(k / c);
    double r = easeOut((k - c) / (1 - c));
    r = 1 - (1 - r) * (1 - r);
    return c + (1 - c) * r;
}
inline V lens(V q, V p, V point, double R, double s)
{
    const double d = len(p - point);
    if (d < R) {
        const double k = 1 - s * (R - d) / R;
        q = point + (q - point) * (k * k);
    }
    return q;
}
inline V radial(V p, V c, double R, double s)
{
    return lens(p, p, c, R, s);
}
inline V samurai(V q)
{
    // Uses 3.14 rather than detail::pi, so the period is not exactly 2π.
    const double w = std::cos(q.y * 2 * 3.14) / 1.5;
    const double x0 = q.x - 0.5;
    // k is 1 at the edge columns (|x0| = 0.5), so those stay put. At y = 0, x0 = 0.25 gives k ≈
    // 0.833 and q.x ≈ 0.5 + 0.25·0.694 ≈ 0.674.
    const double k = 1 + w * (std::abs(x0) - 0.5);
    return {x0 * k * k + 0.5, q.y};
}
inline V hourGlass(V p, V c, double w)
{
    const double y0 = p.y - 0.5;
    const double k = 1 + w * (std::abs(y0) - 0.5);
    // The vertical rescale divides by k², then a fixed lens of radius 0.5 and strength 0.25,
    // centred on c, is applied, measured from p.
    return lens({p.x, y0 / (k * k) + 0.5}, p, c, 0.5, 0.25);
}
inline double signedBulge(double a, double keep, double edge0)
{
    const double m = std::abs(a);
    // A fraction keep of the magnitude stays linear, and the rest fades in by smoothstep. With
    // keep 0.5 and edge0 0.25, a = −0.1 gives −0.05, while any |a| ≥ 0.5 comes back unchanged.
    const double r = keep * m + (1 - keep) * smoothstep(edge0, 0.5, m) * m;
    return a < 0 ? -r : r;
}
inline V fromPolar(double r, double phi)
{
    return {r * std::cos(phi), r * std::sin(phi)};
}
inline V centred(V p, V c)
{
    // Maps both points to −1..1 and subtracts, so c lands on the origin; uncentred inverts it
    // exactly: uncentred(centred(p, c), c) = p.
    return (p * 2.0 - V{1, 1}) - (c * 2.0 - V{1, 1});
}
inline V uncentred(V n, V c)
{
    return (n + c * 2.0 - V{1, 1}) / 2.0 + V{0.5, 0.5};
}
inline double tile(double x)
{
    // Subtracts 0.2 while above 0.2, then scales by 5: 0.45 → 0.05 → 0.25. A value that reaches
    // exactly 0.2 stops there and gives 1, and values ≤ 0 are only scaled.
    while (x > 0.2)
        x -= 0.2;
    return x * 5;
}
inline V bigMouth(V p)
{
    const V c{0.5, 0.7315}, a{1, 0.751174};
    const double s = 2.3;
    const V w = (p - c) * a;
    const double d = len(w);
    const double R = 0.45 * a.x, r = 0.7 * R;
    V o{0, 0};
    // Inside R the pixel samples along its own direction at radius R·k, with k = f / mix(s, 1,
    // ease). This magnifies near the centre, where k ≈ f/2.3. At f = 1 the ease is 1, so k = 1 and
    // o = 0, which keeps the rim seamless. Outside R, o stays 0.
    if (d < R) {
        const double f = d / R;
        const double k = f / mix(s, 1.0, easeInOut(f, 0.7));
        o = (c + (w / d) * R * k / a) - p;
    }
    if (d < r) {
        const double f = d / r;
        const double k = f / mix(s, 1.0, easeOut(f));
        // Near the middle the offset is cut to 85%, and it returns to full as k approaches 1.
        o = mix(o * 0.85, o, k);
    }
    return p + o;
}
inline V chipmunk(V p)
{
    const V L{0.3, 0.71}, Rt{0.7, 0.71}, N{0.5, 0.92}, a{1, 0.751174};
    const double R = 0.42, s = 2.5;
    const V w1 = (p - L) * a, w2 = (p - Rt) * a, e = (Rt - L) * a;
    const double d1 = len(w1), d2 = len(w2), D = len(e);
    const V m = (L + Rt) * 0.5;
    const V hor = e / D, ver{-hor.y, hor.x};
    const double along = dot(w1, hor), h = dot(w1, ver);
    const double r = 0.5 * R, si = 1 / s;
    // f eases with the distance h across the line between the two points; b, and with it the later
    // squeeze, is largest on that line.
    const double f = easeInOut(std::abs(h) / r, 0.7);
    const double b = 0.5 * r * (1 - f);
    // Mode 0 leaves fff at 1, so the last step applies the full scaling around N.
    double fff = 1, ff = f;
    int mode = 0;
    V t = p;
    // Scales t's coordinates along hor and ver about origin, eased by ff.
    auto frame = [&](V origin, double kx, double ky) {
        double x = dot(t - origin, hor), y = dot(t - origin, ver);
        x = mix(x * kx, x, ff);
        y = mix(y * ky, y, ff);
        t = origin + hor * x + ver * y;
    };
    // The band between the two points: the projection falls between them and lies within r of the
    // joining line. Where both discs hold, the second disc runs after the first and its ease wins.
    if (along > 0 && along < D && std::abs(h) < r) {
        mode = 1;
        // Only the across-line component is eased: on the line f = 0 and it is multiplied by 1/s;
        // at |h| = r it is unchanged.
        const double x = dot(t - m, hor), y = mix(dot(t - m, ver) * si, dot(t - m, ver), f);
        t = m + hor * x + ver * y;
    } else {
        if (d1 < r) {
            mode = 2;
            ff = easeInOut(d1 / r, 0.7);
            frame(L, si, si);
        }
        if (d2 < r) {
            mode = 3;
            ff = easeInOut(d2 / r, 0.7);
            frame(Rt, si, si);
        }
    }
    if (mode != 0) {
        // Squeezes along the line about the midpoint by D/(D + 2b) < 1, eased by the current ff.
        frame(m, D / (D + 2 * b), 1.0);
        fff = ff;
    }
    const double d3 = len((t - N) * a);
    if (d3 < R) {
        double k = easeOut(d3 / R);
        k = 1 - (1 - k) * (1 - k);
        // With fff = 1 a pixel at N has k = mix(2.5, 1, 0) = 2.5, so offsets around N are spread,
        // and at d3 = R, k = 1. With fff = 0 the inner mix gives 1, so k = 1 and there is no
        // change.
        k = mix(s, 1.0, mix(1.0, k, fff));
        t = N + (t - N) * k;
    }
    return t;
}
} // namespace detail

inline const std::vector<Case>& cases()
{
    using namespace detail;
    // Adapts a point map to a Reference that ignores aspect and reports neither black nor
    // marginal.
    auto warp = [](std::function<V(V)> f) -> Reference { return [f](V p, double) { return Sample{f(p)}; }; };
    // Captures warp by reference but is called only while the table below is built; each Reference
    // it returns holds its own copies. With R 0.35 and s 0.6, a pixel 0.175 from the centre
    // samples at 0.49 of its offset.
    auto magnifier = [&](V c, double R, double s) { return warp([=](V p) { return radial(p, c, R, s); }); };
    // Built on first call and then shared by every caller.
    static const std::vector<Case> all = {
        {"CloseUp", magnifier({0.5, 0.5}, 1.0, 0.6)},
        {"LFFBigMouthEffect", magnifier({0.5, 0.7}, 0.25, 0.6)},
        {"LFFAlienEffect", magnifier({0.5, 0.3}, 0.35, 0.6)},
        {"LFFBigNoseEffect", magnifier({0.5, 0.5}, 0.35, 0.6)},
        {"Eyeball", magnifier({0.3, 0.4}, 0.15, 0.6)},
        {"LFFFisheyeEffect", magnifier({0.5, 0.5}, 1.0, 0.4)},
        {"LFFBuggyEffect", warp([](V p) {
             // The (0.3, 0.4) and (0.5, 0.6) discs lie about 0.283 apart, less than their summed
             // radii of 0.3, so where they overlap the outer lens rescales an already moved q.
             return lens(lens(lens(p, p, {0.3, 0.4}, 0.15, 0.6), p, {0.7, 0.4}, 0.15, 0.6), p, {0.5, 0.6}, 0.15, 0.6);
         })},
        {"LFFBugEyedEffect", warp([](V p) {
             return lens(lens(p, p, {0.3, 0.4}, 0.15, 0.6), p, {0.7, 0.4}, 0.15, 0.6);
         })},
        {"LFFPinchedEyesEffect", warp([](V p) {
             V q = p;
             for (V point : {V{0.31, 0.4}, V{0.69, 0.4}}) {
                 const double d = len(p - point);
                 if (d < 0.1) {
                     const double k = 1 - 0.35 * (0.1 - d) / 0.1;
                     // The inverse factor pushes samples outward: at d = 0, k = 0.65 and 1/k² ≈
                     // 2.37.
                     q = point + (q - point) * (1 / (k * k));
                 }
             }
             return q;
         })},
        {"LFFBuggySamurai", warp([](V p) {
             return samurai(
                 lens(lens(lens(p, p, {0.3, 0.4}, 0.15, 0.6), p, {0.7, 0.4}, 0.15, 0.6), p, {0.5, 0.6}, 0.15, 0.6));
         })},
        {"LFFBigMouth", warp(bigMouth)},
        {"LFFChipmunk", warp(chipmunk)},
        {"LFFFishEye", warp([](V p) {
             const V c{0.5, 0.3}, v = p - c;
             const double R = 0.6, s = 0.7, d = len(v);
             if (d < R)
                 return c + V{v.x * (1 - 0.5 * s * (R - d) / R), v.y * (1 - 1.5 * s * (R - d) / R)};
             return p;
         })},
        {"LFFBigNoseEffect2", warp([](V p) {
             const V c{0.5, 0.4}, v = p - c;
             const double R = 0.2, s = 0.6, d = len(v);
             V q = p;
             if (d < R) {
                 const double k = 1 - s * (R - d) / R;
                 q.y = c.y + v.y * k * k;
             }
             const V c2{c.x + 0.15, c.y};
             const double d2 = len(p - c2);
             if (d2 < 1.2 * R) {
                 // The distance is scaled by 1.2 but still divided by R, so at d2 = 0, k = 1 −
                 // 0.72·1.2 = 0.136; at d2 = 1.2R, k = 1.
                 const double k = 1 - 1.2 * s * (1.2 * R - d2) / R;
                 q = c2 + (q - c2) * (k * k);
             }
             return q;
         })},
        {"LFFHeadPinchEffect", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double d = len(v);
             return d < 1.0 ? c + v * (1 + 0.5 * (0.5 - d) / 0.5) : p;
         })},
        {"LFFHeadWallEffect", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double d = len(v);
             return d < 1.0 ? c + v * (0.6 + 0.5 * (0.5 - d) / 0.5) : p;
         })},
        {"Nemesis", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double d = len(v), R = 0.3;
             return d < R ? V{c.x + v.x * (1 + 0.7 * (R - d) / R), p.y} : p;
         })},
        {"LFFSomeSquishEffect", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double d = len(v), R = 0.7;
             if (d >= R)
                 return p;
             const double k = 1 + 0.7 * (R - d) / R;
             return c + V{v.x / k, v.y * k};
         })},
        {"LFFNarrowEyesEffect", warp([](V p) {
             const V c{0.5, 0.4}, v = p - c;
             const double d = len(v), R = 0.3;
             // The factor is 2 − d/R: 2 at the centre and 1 at the rim.
             return d < R ? V{p.x, c.y + v.y * (1 - (d - R) / R)} : p;
         })},
        {"LFFFatManEffect", warp([](V p) {
             const V c{0.5, 0.7}, v = p - c;
             const double R = 0.5, dx = std::abs(p.x - c.x), dy = std::abs(p.y - c.y);
             const double k = 1 - 0.3 * (R - dx) / R;
             return dx < R && dy < 0.99 * R ? V{p.x, c.y + v.y * k * k} : p;
         })},
        {"LFFSpherizeEffect", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double R = 0.5, dx = std::abs(p.x - c.x), dy = std::abs(p.y - c.y);
             const double k = 1 - 0.3 * (R - dx) / R;
             return dx < R && dy < 0.99 * R ? V{p.x, c.y + v.y * k * k} : p;
         })},
        {"LFFBlockHead", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double R = 0.5, dx = std::abs(p.x - c.x), dy = std::abs(p.y - c.y);
             // The per-axis factor runs from 0.2 at the centre to 1 at distance 0.5.
             return dx < R && dy < 0.99 * R ? c + V{v.x * (0.8 * dx + 0.1) * 2, v.y * (0.8 * dy + 0.1) * 2} : p;
         })},
        {"LFFMasterYodaEffect", warp([](V p) {
             const V c{0.5, 0.4};
             V v = p - c;
             const double R = 0.2, s = 0.2, dx = std::abs(c.x - p.x);
             if (dx < R) {
                 // At dx = 0, k = 1 − 0.2(e − 1) ≈ 0.656. The 1.2 zoom about c applies everywhere,
                 // inside the band or not.
                 const double k = 1 - s * (std::exp((R - dx) / R) - 1);
                 v.y = v.y * k * k;
             }
             return c + v * 1.2;
         })},
        {"LFFTunnelEffect", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double d = len(v), R = 0.25;
             // Everything outside R samples a point on the circle of radius R along its own
             // direction.
             return d > R ? c + v * (R / d) : p;
         })},
        {"LFFPolarDistortionEffect", warp([](V p) {
             const V c{0.5, 0.6}, v = p - c;
             const double d = len(v);
             // The factor is negative for d below 0.55/0.8 = 0.6875, so those pixels sample across
             // the centre.
             return d > 0 ? c + v * (0.8 - 1.1 * 0.5 / d) : c;
         })},
        {"LFFSwirlEffect", warp([](V p) {
             const V c{0.5, 0.5}, v = p - c;
             const double d = len(v), R = 0.5;
             if (d >= R)
                 return p;
             // The rotation is 2.4 radians at the centre, falling to 0 at the rim.
             const double t = (R - d) / R, theta = 8 * 0.3 * t * t;
             return c + V{v.x * std::cos(theta) - v.y * std::sin(theta), v.x * std::sin(theta) + v.y * std::cos(theta)};
         })},
        {"LFFTearDropEffect", warp([](V p) {
             const V c{0.5, 0.3};
             const double R = 0.25, s = 0.4;
             V u = p - c;
             if (u.x < R)
                 u.y = u.y / (1 - s * (R - u.x) / R);
             if (u.x > 0.2)
                 u = u * (1 - s * (u.x - 0.2) / u.x);
             return c + u;
         })},
        {"LFFBoldTearDropEffect", warp([](V p) {
             const V c{0.5, 0.4};
             const double R = 0.1, s = 0.5;
             V u = p - c;
             if (u.x < R)
                 u.y = u.y * (1 - s * (u.x - R) / R);
             if (u.x > 0.1) {
                 const double k = 1 - 0.3 * (u.x - 0.1) / u.x;
                 u = {u.x * k, u.y * k * k};
             }
             return c + u;
         })},
        {"LFFHourGlassEffect", warp([](V p) {
             return hourGlass(p, {0.5, 0.55}, std::cos((p.x - 0.5) * 2 * 3.14));
         })},
        {"Teardrop", warp([](V p) {
             return hourGlass(p, {0.5, 0.55}, std::cos((p.x - 0.2) * 2 * 3.14) / 1.5);
         })},
        {"LFFOnionFilter", warp([](V p) {
             const V t = p - V{0.5, 0.5};
             const double w = std::cos((p.x - 0.4) * 3 * 3.14);
             const double ky = std::pow(1 + w * (std::abs(t.y) - 0.5) * (1 - std::abs(t.x)), 2);
             const double kx = std::pow(1 - (0.5 - std::abs(t.x)) / 1.5, 2);
             return V{t.x / kx + 0.5, t.y * ky + 0.5};
         })},
        {"LFFSamuraiFilter", warp(samurai)},
        {"LFFPlainWavesEffect", warp([](V p) {
             const V c{0.5, 0.4}, v = p - c;
             // The y factor runs between 0.5 and 1.
             return c + V{v.x, v.y * (0.75 + std::cos(v.x * 3.14 * 6) / 4)};
         })},
        {"LFFShearEffect", warp([](V p) {
             const V c{0.5, 0.4}, v = p - c;
             return c + V{v.x, v.y - std::sin(v.x * 3.14 * 4) / 8};
         })},
        {"LFFCosinusWaves", warp([](V p) {
             const V c{0.5, 0.4}, v = p - c;
             return c + V{v.x - std::cos(v.y * 3.14 * 6) / 12, v.y};
         })},
        {"LFFWavesEffect", warp([](V p) {
             const V c{0.5, 0.4}, v = p - c;
             return c + V{v.x / (1 + std::cos(v.x * 3.14 * 16) / 10), v.y * (1 + std::sin(v.x * 3.14 * 16) / 12)};
         })},
        {"Homer", warp([](V p) {
             const V c{0.5, 0.3};
             V n = centred(p, c);
             n.x = signedBulge(n.x, 0.5, 0.25);
             return uncentred(n, c);
         })},
        {"LFFWarpEffect", warp([](V p) {
             const V c{0.5, 0.8};
             V n = centred(p, c);
             n.x = signedBulge(n.x, 0.6, 0.25);
             return uncentred(n, c);
         })},
        {"SquareJaw", warp([](V p) {
             const V c{0.5, 0.8};
             V n = centred(p, c);
             n.y = signedBulge(n.y, 0.6, 0.2);
             return uncentred(n, c);
         })},
        {"Grotesque", warp([](V p) {
             const V n = p * 2.0 - V{1, 1};
             return fromPolar(std::exp(len(n)) / 2.7, std::atan2(n.y, n.x)) / 2.0 + V{0.5, 0.5};
         })},
        {"LFFSquishEffect", warp([](V p) {
             const V n = p * 2.0 - V{1, 1};
             return fromPolar(std::sqrt(len(n)), std::atan2(n.y, n.x)) / 2.0 + V{0.5, 0.5};
         })},
        {"LFFPolarRadiusWarp", warp([](V p) {
             const V c{0.5, 0.5}, n = centred(p, c);
             return uncentred(fromPolar(std::sqrt(len(n)), std::atan2(n.y, n.x)), c);
         })},
        {"LFFPolarEffect", warp([](V p) {
             const V n = p * 2.0 - V{1, 1};
             const double phi = std::atan2(n.y, n.x);
             return fromPolar(len(n), phi * phi) / 2.0 + V{0.5, 0.5};
         })},
        {"LFFPolarPixellateEffect", warp([](V p) {
             const V c{0.5, 0.5}, n = centred(p, c);
             double r = len(n), phi = std::atan2(n.y, n.x);
             // r snaps down to a multiple of 0.03 and then steps up one; phi only snaps down.
             r = r - glslMod(r, 0.03) + 0.03;
             phi = phi - glslMod(phi, 0.03);
             return uncentred(fromPolar(r, phi), c);
         })},
        {"LFFQuadEffect", warp([](V p) {
             const V n = p * 2.0 - V{1, 1};
             // Folds both axes, so every pixel samples from the quarter where x and y are at least
             // 0.5.
             return V{std::abs(n.x), std::abs(n.y)} / 2.0 + V{0.5, 0.5};
         })},
        {"LFFHeadPressEffect", warp([](V p) {
             V n = p * 2.0 - V{1, 1};
             if (n.x < 0)
                 n.x = -n.x;
             return n / 2.0 + V{0.5, 0.5};
         })},
        {"LFFReflectionEffect", warp([](V p) {
             V n = p * 2.0 - V{1, 1};
             if (n.x > 0)
                 n.x = -n.x;
             return n / 2.0 + V{0.5, 0.5};
         })},
        {"LFFMirrorEffect", warp([](V p) {
             V n = p * 2.0 - V{1, 1};
             if (n.y > 0)
                 n.y = -n.y;
             return n / 2.0 + V{0.5, 0.5};
         })},
        {"LFFMultiplierEffect", warp([](V p) {
             return V{tile(p.x), tile(p.y)};
         })},
        {"LFFCensoredEffect", warp([](V p) {
             return V{p.x - glslMod(p.x, 0.02), p.y - glslMod(p.y, 0.02)};
         })},
        {"LFFPolkaDotFilter",
         [](V p, double aspect) {
             const double w = 0.01, scaling = 0.9;
             // A cell is w wide and w/aspect tall in normalized units, which makes it square in
             // pixels: 2.4 pixels on a 240-wide frame.
             const V cell{w, w / aspect};
             const V s{p.x - glslMod(p.x, cell.x) + cell.x / 2, p.y - glslMod(p.y, cell.y) + cell.y / 2};
             // Rescales y about 0.5 by aspect so that distances are measured in width units.
             const V pw{p.x, p.y * aspect + 0.5 - 0.5 * aspect}, sw{s.x, s.y * aspect + 0.5 - 0.5 * aspect};
             const double gap = len(sw - pw) - 0.5 * w * scaling;
             // Black outside a dot of diameter 0.9w around the cell centre s; marginal within
             // 1e-4·w of its rim, where the comparison skips the pixel.
             return Sample{s, gap > 0, std::abs(gap) < 1e-4 * w};
         }},
        {"NormalEffect", warp([](V p) { return p; })},
    };
    return all;
}

} // namespace gurnbox::test::warps
