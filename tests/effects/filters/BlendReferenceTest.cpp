// The blends and the colour lookup the style filters are built from, against
// their standard definitions computed here on a few colours.
#include <QColor>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

#include "effects/gpu/filters/BlendFilters.h"
#include "effects/gpu/filters/LookupFilter.h"
#include "effects/graph/BaseFilter.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

using Rgb = std::array<double, 3>;
using BlendMode = std::function<Rgb(const Rgb& backdrop, const Rgb& source)>;

// Builds a one-row RGBA image holding the colours left to right, so index i of a colour list
// becomes pixel (i, 0) and the lists below line up pixel by pixel.
QImage strip(const std::vector<QColor>& colours)
{
    QImage image(int(colours.size()), 1, QImage::Format_RGBA8888);
    for (int x = 0; x < image.width(); ++x)
        image.setPixelColor(x, 0, colours[size_t(x)]);
    return image;
}

// Takes the channels as fractions from 0 to 1 and drops alpha, which composite applies separately.
Rgb rgbOf(const QColor& c)
{
    return {c.redF(), c.greenF(), c.blueF()};
}

// Applies f to each channel pair independently, which is all a separable blend mode needs.
Rgb perChannel(const Rgb& b, const Rgb& s, double (*f)(double, double))
{
    return {f(b[0], s[0]), f(b[1], s[1]), f(b[2], s[2])};
}

// b is the backdrop, s the source: a source at or under one half multiplies with the source
// doubled, above it screens. Example: b = 0.4, s = 0.25 gives 0.2; b = 0.4, s = 0.75 gives 1 −
// 2·0.6·0.25 = 0.7.
double hardLightChannel(double b, double s)
{
    return s <= 0.5 ? 2 * b * s : 1 - 2 * (1 - b) * (1 - s);
}

// The weights add up to 1, so a grey of level g has luminosity g, and adding the same d to every
// channel raises luminosity by exactly d.
double lum(const Rgb& c)
{
    return 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2];
}

// n and x are taken once, before the loop, so every channel is pulled toward l by the same factor
// and luminosity is kept. Example: (1.2, 0.5, 0.3) has l = 0.688, factor 0.312/0.512 ≈ 0.609, and
// red comes back to exactly 1.0.
Rgb clipColour(Rgb c)
{
    const double l = lum(c);
    const double n = std::min({c[0], c[1], c[2]});
    const double x = std::max({c[0], c[1], c[2]});
    for (auto& v : c) {
        if (n < 0)
            v = l + (v - l) * l / (l - n);
        if (x > 1)
            v = l + (v - l) * (1 - l) / (x - l);
    }
    return c;
}

// The source's hue and saturation with the backdrop's luminosity.
Rgb colourMode(const Rgb& b, const Rgb& s)
{
    // Shifting each source channel by d moves the source onto the backdrop's luminosity without
    // changing channel differences. Example: backdrop grey 0.5, source (0.8, 0.2, 0.2) with lum
    // 0.38, d = 0.12, giving (0.92, 0.32, 0.32) at lum 0.5.
    const double d = lum(b) - lum(s);
    return clipColour({s[0] + d, s[1] + d, s[2] + d});
}

// Source-over compositing of the blended colour by the source's alpha, the
// backdrop being opaque.
QColor composite(const QColor& backdrop, const QColor& source, const BlendMode& mode)
{
    const Rgb b = rgbOf(backdrop);
    const Rgb blended = mode(b, rgbOf(source));
    // Alpha 1 gives the blended colour, alpha 0 the backdrop. The last source pair has alpha 100,
    // about 0.39, so the result lies part way between them.
    const double a = source.alphaF();
    return QColor::fromRgbF(float(b[0] + (blended[0] - b[0]) * a), float(b[1] + (blended[1] - b[1]) * a),
                            float(b[2] + (blended[2] - b[2]) * a));
}

int worstDifference(const QImage& actual, const QImage& expected)
{
    return test::maxChannelDifference(actual, expected);
}

// The overlay becomes the filter's second texture and the base its first input, so the same helper
// serves the blends and the lookup, whose table goes in as the overlay.
QImage throughBlend(const gpu::GpuFilterPtr& blend, const QImage& base, const QImage& overlay)
{
    auto texture = std::make_shared<gpu::StillImageSource>(EffectImage(overlay));
    BaseFilter::attachTexture(texture, blend);
    auto output = blend->imageByFilteringImage(EffectImage(base));
    return output ? output->bitmap() : QImage();
}

// Paired by index with the sources, so the two lists must stay the same length. Black, white and
// mid grey cover the ends and the middle of each blend's range.
const std::vector<QColor> backdrops{{30, 60, 90}, {200, 120, 40},  {128, 128, 128}, {250, 10, 240},
                                    {0, 0, 0},    {255, 255, 255}, {90, 200, 60}};
const std::vector<QColor> sources{{220, 100, 20},  {60, 200, 180}, {128, 64, 200},    {10, 250, 100},
                                  {200, 200, 200}, {90, 30, 160},  {240, 40, 40, 100}};

} // namespace

TEST(BlendReference, SeparableAndColourBlendsFollowTheirStandardDefinitions)
{
    struct Mode {
        const char* name;
        std::function<gpu::GpuFilterPtr()> make;
        BlendMode mode;
    };
    const Mode modes[] = {
        {"multiply", [] { return std::make_shared<gpu::MultiplyBlendFilter>(); },
         [](const Rgb& b, const Rgb& s) { return perChannel(b, s, [](double x, double y) { return x * y; }); }},
        {"screen", [] { return std::make_shared<gpu::ScreenBlendFilter>(); },
         [](const Rgb& b, const Rgb& s) { return perChannel(b, s, [](double x, double y) { return x + y - x * y; }); }},
        {"overlay", [] { return std::make_shared<gpu::OverlayBlendFilter>(); },
         [](const Rgb& b, const Rgb& s) {
             // Overlay is hard light with the roles swapped: the backdrop decides the branch.
             return perChannel(b, s, [](double x, double y) { return hardLightChannel(y, x); });
         }},
        {"hard light", [] { return std::make_shared<gpu::HardLightBlendFilter>(); },
         [](const Rgb& b, const Rgb& s) { return perChannel(b, s, hardLightChannel); }},
        {"colour", [] { return std::make_shared<gpu::ColorBlendFilter>(); }, colourMode},
    };
    for (const auto& m : modes) {
        SCOPED_TRACE(m.name);
        std::vector<QColor> expected;
        for (size_t i = 0; i < backdrops.size(); ++i)
            expected.push_back(composite(backdrops[i], sources[i], m.mode));
        // Two levels of tolerance absorb the GPU's eight-bit rounding against the double-precision
        // reference.
        EXPECT_LE(worstDifference(throughBlend(m.make(), strip(backdrops), strip(sources)), strip(expected)), 2);
    }
}

// The filter's mix is applied before the source's own alpha, so the source weighs 0.6 when opaque
// and about 0.6·0.39 ≈ 0.24 for the last pair.
TEST(BlendReference, AlphaBlendLaysTheSourceOverByItsAlphaTimesMix)
{
    auto blend = std::make_shared<gpu::AlphaBlendFilter>();
    blend->setMix(0.6);
    std::vector<QColor> expected;
    for (size_t i = 0; i < backdrops.size(); ++i)
        expected.push_back(composite(backdrops[i], sources[i], [](const Rgb& b, const Rgb& s) {
            return Rgb{b[0] + (s[0] - b[0]) * 0.6, b[1] + (s[1] - b[1]) * 0.6, b[2] + (s[2] - b[2]) * 0.6};
        }));
    EXPECT_LE(worstDifference(throughBlend(blend, strip(backdrops), strip(sources)), strip(expected)), 2);
}

// A table that sends (r, g, b) to (b, r, g): wrong tile selection or a
// swapped axis within a tile shows at once. Linear in every channel, so the
// filtered reads between table entries are exact too.
TEST(BlendReference, LookupReadsTheStandardTableLayout)
{
    // An 8×8 grid of 64×64 tiles: the tile index is the blue level, x within a tile red, y green.
    // Example: tile 63, r 63, g 0 sits at (511, 448) and holds (255, 255, 0), which is where (255,
    // 0, 255) must map.
    QImage table(512, 512, QImage::Format_RGBA8888);
    for (int tile = 0; tile < 64; ++tile)
        for (int g = 0; g < 64; ++g)
            for (int r = 0; r < 64; ++r)
                table.setPixelColor((tile % 8) * 64 + r, (tile / 8) * 64 + g,
                                    QColor(qRound(tile * 255 / 63.0), qRound(r * 255 / 63.0), qRound(g * 255 / 63.0)));
    std::vector<QColor> expected;
    for (const auto& c : backdrops)
        expected.push_back(QColor(c.blue(), c.red(), c.green()));
    EXPECT_LE(
        worstDifference(throughBlend(std::make_shared<gpu::LookupFilter>(), strip(backdrops), table), strip(expected)),
        2);
}
