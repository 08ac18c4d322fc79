#include <cmath>
#include <gtest/gtest.h>

#include "effects/filters/StrongBlurFilter.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/filters/BlendFilters.h"
#include "effects/gpu/filters/ToneFilters.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

const double falloff[6] = {0.162, 0.151, 0.126, 0.092, 0.050, 0.0};

struct Tap {
    double offset; // in texels
    double weight;
};

// The kernel as the blur defines it: a centre tap and pairs of side taps at
// ±(blurSize/2)·k/sidePoints texels, weights read off the falloff at a
// fractional step.
std::vector<Tap> kernel(double blurSize)
{
    const double sidePoints = std::max(std::floor(blurSize * 0.5 / 2.0) + 1.0, 5.0);
    const double sideFactor = 5.0 / sidePoints;
    std::vector<Tap> taps{{0.0, falloff[0] * sideFactor}};
    double f = sideFactor;
    double kv = 1.0 / sidePoints;
    for (int i = 1; i < int(sidePoints); ++i) {
        const int j = int(std::floor(f));
        const double weight = (falloff[j] + (falloff[j + 1] - falloff[j]) * (f - j)) * sideFactor;
        taps.push_back({blurSize * 0.5 * kv, weight});
        taps.push_back({-blurSize * 0.5 * kv, weight});
        f += sideFactor;
        kv += 1.0 / sidePoints;
    }
    return taps;
}

// The response to a one-texel line at `at`, sampled with linear filtering.
std::vector<double> profile(const std::vector<Tap>& taps, int length, int at)
{
    std::vector<double> out(size_t(length), 0.0);
    for (int x = 0; x < length; ++x)
        for (const auto& tap : taps) {
            const double distance = std::abs(x + tap.offset - at);
            if (distance < 1.0)
                out[size_t(x)] += tap.weight * (1.0 - distance);
        }
    return out;
}

// A white line one texel wide on black: across the picture for the vertical
// pass, down it for the horizontal one.
QImage line(int size, bool vertical)
{
    QImage image = test::solidImage(size, size, Qt::black);
    for (int i = 0; i < size; ++i)
        image.setPixelColor(vertical ? size / 2 : i, vertical ? i : size / 2, Qt::white);
    return image;
}

} // namespace

TEST(StrongBlurFilter, SpreadsAnImpulseOverItsTapsWithTheirWeights)
{
    const int size = 129;
    for (double blurSize : {1.0, 10.0, 40.0, 100.0}) {
        const auto taps = kernel(blurSize);
        const auto expected = profile(taps, size, size / 2);
        for (bool vertical : {true, false}) {
            SCOPED_TRACE(
                QString("blur size %1, %2 line").arg(blurSize).arg(vertical ? "vertical" : "horizontal").toStdString());
            auto blur = std::make_shared<StrongBlurFilter>();
            blur->setBlurSize(blurSize);
            blur->setReducedHalvings(0); // the kernel itself, at full size
            const auto output = blur->imageByFilteringImage(EffectImage(line(size, vertical)));
            ASSERT_TRUE(output);
            const QImage& image = output->bitmap();
            int lit = 0;
            for (int i = 0; i < size; ++i) {
                const QColor c = vertical ? image.pixelColor(i, size / 3) : image.pixelColor(size / 3, i);
                EXPECT_NEAR(c.red(), expected[size_t(i)] * 255, 2.0) << "at " << i;
                EXPECT_EQ(c.alpha(), 255);
                lit += c.red() > 0;
            }
            // Placed on whole texels (sizes 1 and 10) every tap shows alone.
            if (blurSize == 10.0) {
                EXPECT_EQ(lit, 9);
            }
        }
    }
}

TEST(StrongBlurFilter, BlurSizeIsAPropertyByName)
{
    auto blur = std::make_shared<StrongBlurFilter>();
    EXPECT_DOUBLE_EQ(blur->blurSize(), 1.0);
    EXPECT_TRUE(blur->setProperty("blurSize", 12.5));
    EXPECT_DOUBLE_EQ(blur->blurSize(), 12.5);
}

// Wide blurs run on a reduced copy. On a sample face at thumbnail size the
// result stays within the stated tolerance of the full-size blur: no channel
// more than 6 levels off away from the border, none more than 48 within half
// the blur's span of it, and under 1.5 levels on average.
TEST(StrongBlurFilter, ReducedCopyStaysWithinToleranceOfTheFullSizeBlur)
{
    const auto face = Resources::image("Face2");
    ASSERT_TRUE(face);
    // Creep's and Plush's sizes with thumbnail textures, and a wider one.
    for (double blurSize : {50.8, 78.1, 200.0}) {
        SCOPED_TRACE(blurSize);
        auto blur = std::make_shared<StrongBlurFilter>();
        blur->setBlurSize(blurSize);
        EXPECT_GT(blur->reducedHalvings(), 0);
        const auto reduced = blur->imageByFilteringImage(*face);
        blur->setReducedHalvings(0);
        const auto exact = blur->imageByFilteringImage(*face);
        ASSERT_TRUE(reduced && exact);
        ASSERT_EQ(reduced->pixelSize(), exact->pixelSize());
        const QImage a = reduced->bitmap().convertToFormat(QImage::Format_RGBA8888);
        const QImage b = exact->bitmap().convertToFormat(QImage::Format_RGBA8888);
        // Within half the blur's span of the border the full-size blur
        // repeats the outermost pixel, the reduced one an average of the
        // outermost few: there the two may differ more.
        const int band = int(std::ceil(blurSize / 2));
        double sum = 0;
        int worstInside = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width() * 4; ++x) {
                const int d = std::abs(int(a.constScanLine(y)[x]) - int(b.constScanLine(y)[x]));
                sum += d;
                if (y >= band && y < a.height() - band && x / 4 >= band && x / 4 < a.width() - band)
                    worstInside = std::max(worstInside, d);
            }
        EXPECT_LE(worstInside, 6);
        EXPECT_LE(test::maxChannelDifference(a, b), 48);
        EXPECT_LT(sum / (double(a.width()) * a.height() * 4), 1.5);
    }
    // Narrow blurs stay exact.
    auto narrow = std::make_shared<StrongBlurFilter>();
    narrow->setBlurSize(20);
    EXPECT_EQ(narrow->reducedHalvings(), 0);
}

// Taken only as an overlay, a reduced blur hands on its reduced frame and the
// overlay's own sampling scales it up: the picture the full-size copy it
// saves would have given, within a level.
TEST(StrongBlurFilter, AnOverlayScalesTheReducedBlurUpItself)
{
    const auto face = Resources::image("Face2");
    ASSERT_TRUE(face);
    auto blur = std::make_shared<StrongBlurFilter>();
    blur->setBlurSize(78.1);
    ASSERT_GT(blur->reducedHalvings(), 0);
    const auto copied = blur->imageByFilteringImage(*face);

    auto overlay = std::make_shared<gpu::AlphaBlendFilter>();
    overlay->setMix(1.0);
    blur->addTarget(overlay->asInput(), 1);
    auto group = std::make_shared<gpu::FilterGroup>();
    group->addFilter(blur);
    group->addFilter(overlay);
    group->setInitialFilters({overlay, blur});
    group->setTerminalFilter(overlay);
    const auto overlaid = group->imageByFilteringImage(*face);
    ASSERT_TRUE(copied && overlaid);
    EXPECT_LT(blur->outputFramebuffer()->size().width(), face->pixelSize().width());
    ASSERT_EQ(overlaid->pixelSize(), copied->pixelSize());
    EXPECT_LE(test::maxChannelDifference(overlaid->bitmap(), copied->bitmap()), 1);
}

// Taken as the picture of a point pass set to draw at the full size (Creep's
// colour blend), a reduced blur hands on its reduced frame too: the pass
// samples it up itself, and the result is the one the full-size copy gave.
TEST(StrongBlurFilter, APointPassAtTheFullSizeScalesTheReducedBlurUpItself)
{
    const auto face = Resources::image("Face2");
    ASSERT_TRUE(face);
    auto run = [&](bool pointPassAtFullSize) {
        auto blur = std::make_shared<StrongBlurFilter>();
        blur->setBlurSize(78.1);
        auto contrast = std::make_shared<gpu::ContrastFilter>();
        contrast->setContrast(1.3);
        blur->addTarget(contrast->asInput(), 0);
        auto group = std::make_shared<gpu::FilterGroup>();
        group->addFilter(blur);
        group->addFilter(contrast);
        group->setInitialFilters({blur});
        group->setTerminalFilter(contrast);
        if (pointPassAtFullSize)
            contrast->forceProcessingAtSize(face->pixelSize());
        auto out = group->imageByFilteringImage(*face);
        EXPECT_GT(blur->reducedHalvings(), 0);
        EXPECT_EQ(blur->outputFramebuffer()->size().width() < face->pixelSize().width(), pointPassAtFullSize);
        return out;
    };
    const auto copied = run(false);
    const auto handedOn = run(true);
    ASSERT_TRUE(copied && handedOn);
    ASSERT_EQ(handedOn->pixelSize(), copied->pixelSize());
    EXPECT_LE(test::maxChannelDifference(handedOn->bitmap(), copied->bitmap()), 1);
}
