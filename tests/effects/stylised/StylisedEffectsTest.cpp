// The stylised single effects on real frames: toon property forwarding, the
// woozy blur's repetitions, the sketch's white paper, and the crop filter's
// forced rotation.
#include <gtest/gtest.h>

#include <set>

#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/stylised/FFMCropFilter.h"
#include "effects/stylised/LFFSketchEffect.h"
#include "effects/stylised/LFFSmoothToonEffect.h"
#include "effects/stylised/LFFWoozyEffect.h"
#include "effects/stylised/StylisedEffects.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

// Runs the stylised effects and the crop filters on synthetic pictures and on the sample faces,
// checking defaults, property forwarding, pixel results and registration. The fixture stops each
// test when the shared GPU context is unavailable. filtered() runs one filter on one picture and
// yields a null QImage when the filter gives nothing. squareOnWhite() supplies a 64×64 white
// picture with a black square over columns and rows 20 to 43. The code-5 crop test instead chains
// a still image source, the crop and a further effect as targets, and pulls the result after
// processing.
class Stylised : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(gpu::GpuContext::shared().isAvailable())
            << gpu::GpuContext::shared().availability().error().toStdString();
    }
    static QImage filtered(const gpu::GpuFilterPtr& filter, const QImage& input)
    {
        auto out = filter->imageByFilteringImage(EffectImage(input));
        return out ? out->bitmap() : QImage();
    }
    // Black square on white: sharp edges to find.
    static QImage squareOnWhite()
    {
        QImage image = test::solidImage(64, 64, Qt::white);
        for (int y = 20; y < 44; ++y)
            for (int x = 20; x < 44; ++x)
                image.setPixelColor(x, y, Qt::black);
        return image;
    }
};

} // namespace

TEST_F(Stylised, SmoothToonStartsWithItsDefaultsAndForwardsLaterChangesToItsPasses)
{
    // A fresh toon effect is a two-pass chain: its blur pass is the only initial filter and its
    // toon pass is the terminal one. The defaults are read from those passes.
    auto toon = std::make_shared<LFFSmoothToonEffect>();
    EXPECT_DOUBLE_EQ(toon->blurPass()->blurRadiusInPixels(), 0.5);
    EXPECT_DOUBLE_EQ(toon->toonPass()->threshold(), 0.2);
    EXPECT_DOUBLE_EQ(toon->toonPass()->quantizationLevels(), 10);
    ASSERT_EQ(toon->initialFilters().size(), 1u);
    EXPECT_EQ(toon->initialFilters()[0], toon->blurPass());
    EXPECT_EQ(toon->terminalFilter(), toon->toonPass());

    // By name, as a catalogue configuration sets them, and directly.
    EXPECT_TRUE(toon->setProperty("blurSize", 3.0));
    EXPECT_TRUE(toon->setProperty("threshold", 0.6));
    // Both setters and named properties must reach the passes. Reading back through the effect,
    // via property() and blurSize(), must give the values the passes hold.
    toon->setQuantizationLevels(4);
    toon->setTexelWidth(0.01);
    EXPECT_TRUE(toon->setProperty("texelHeight", 0.02));
    EXPECT_DOUBLE_EQ(toon->blurPass()->blurRadiusInPixels(), 3.0);
    EXPECT_DOUBLE_EQ(toon->toonPass()->threshold(), 0.6);
    EXPECT_DOUBLE_EQ(toon->toonPass()->quantizationLevels(), 4);
    EXPECT_DOUBLE_EQ(toon->toonPass()->texelWidth(), 0.01);
    EXPECT_DOUBLE_EQ(toon->toonPass()->texelHeight(), 0.02);
    EXPECT_DOUBLE_EQ(toon->property("quantizationLevels")->toDouble(), 4);
    EXPECT_DOUBLE_EQ(toon->blurSize(), 3.0);
}

TEST_F(Stylised, SmoothToonPosterisesToTheLevelsSetAfterCreation)
{
    auto toon = std::make_shared<LFFSmoothToonEffect>();
    toon->setQuantizationLevels(2);
    // With two levels, each red value may only be 0, 255 or one of the two roundings of the
    // midpoint. The output must still hold at least three distinct reds.
    toon->setThreshold(10); // no outlines: only the posterised colours remain
    const QImage out = filtered(toon, test::gradientImage(80, 60));
    ASSERT_FALSE(out.isNull());
    std::set<int> reds;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            reds.insert(out.pixelColor(x, y).red());
    for (int r : reds)
        EXPECT_TRUE(r == 0 || r == 127 || r == 128 || r == 255) << r;
    EXPECT_GE(reds.size(), 3u);
}

TEST_F(Stylised, SmoothToonOutlinesEdgesInBlack)
{
    auto toon = std::make_shared<LFFSmoothToonEffect>();
    // The left half is light grey and the right half dark grey, meeting between columns 31 and 32.
    // Column 31 must be outlined black, while column 8, far from the edge, keeps most of its level
    // of 200.
    QImage input = test::solidImage(64, 64, QColor(200, 200, 200));
    for (int y = 0; y < 64; ++y)
        for (int x = 32; x < 64; ++x)
            input.setPixelColor(x, y, QColor(20, 20, 20));
    const QImage out = filtered(toon, input);
    ASSERT_FALSE(out.isNull());
    EXPECT_EQ(out.pixelColor(31, 32).red(), 0) << "the edge is outlined";
    EXPECT_GT(out.pixelColor(8, 32).red(), 150) << "flat areas keep their colour";
}

TEST_F(Stylised, WoozyBlursOnceForZeroOrOnePassAndRepeatsForMore)
{
    auto woozy = [](unsigned passes) {
        auto effect = std::make_shared<LFFWoozyEffect>();
        effect->setBlurPasses(passes);
        return effect;
    };
    // A default woozy effect has blur size 4 and zero passes.
    EXPECT_DOUBLE_EQ(LFFWoozyEffect().blurSize(), 4.0);
    EXPECT_EQ(LFFWoozyEffect().blurPasses(), 0u);

    const QImage input = squareOnWhite();
    const QImage none = filtered(woozy(0), input);
    const QImage once = filtered(woozy(1), input);
    const QImage thrice = filtered(woozy(3), input);
    ASSERT_FALSE(once.isNull());
    // Zero passes must give exactly the one-pass result, and that single pass must move some
    // channel by more than 50 levels.
    EXPECT_EQ(test::maxChannelDifference(none, once), 0);
    EXPECT_GT(test::maxChannelDifference(once, input), 50) << "a single pass blurs";

    // Three passes are the single blur applied three times in succession.
    const QImage stepwise = filtered(woozy(1), filtered(woozy(1), once));
    EXPECT_LE(test::maxChannelDifference(thrice, stepwise), 1);
    EXPECT_GT(test::maxChannelDifference(thrice, once), 10);
}

TEST_F(Stylised, WoozyBlurReachesAboutThirteenTexelsAtBlurSizeFour)
{
    // A single white column on black: after one pass its light has spread
    // out to the outer taps (3.23 × 4 ≈ 13 texels) but no further.
    QImage input = test::solidImage(64, 8, Qt::black);
    for (int y = 0; y < 8; ++y)
        input.setPixelColor(32, y, Qt::white);
    auto effect = std::make_shared<LFFWoozyEffect>();
    const QImage out = filtered(effect, input);
    ASSERT_FALSE(out.isNull());
    // Column 45, 13 to the right, still holds light, while columns 48 and 16, each 16 away, stay
    // black.
    EXPECT_GT(out.pixelColor(32 + 13, 4).red(), 0);
    EXPECT_EQ(out.pixelColor(32 + 16, 4).red(), 0);
    EXPECT_EQ(out.pixelColor(32 - 16, 4).red(), 0);
}

TEST_F(Stylised, SketchOfAUniformPictureIsPureWhite)
{
    auto sketch = std::make_shared<LFFSketchEffect>();
    // The default threshold is 0.25. A uniform picture has no gradient anywhere, so every pixel
    // must come out exactly white.
    EXPECT_DOUBLE_EQ(sketch->threshold(), 0.25);
    const QImage out = filtered(sketch, test::solidImage(40, 30, QColor(90, 140, 30)));
    ASSERT_FALSE(out.isNull());
    EXPECT_EQ(test::maxChannelDifference(out, test::solidImage(40, 30, Qt::white)), 0);
}

TEST_F(Stylised, SketchDrawsBlackLinesAlongEdgesAndIgnoresEdgeStrength)
{
    auto sketch = std::make_shared<LFFSketchEffect>();
    const QImage out = filtered(sketch, squareOnWhite());
    ASSERT_FALSE(out.isNull());
    // Column 20 is the square's left border and turns black. Both (5, 5), far outside, and (32,
    // 32), in the middle of the black square, come out white, so only edges are inked, not dark
    // areas.
    EXPECT_EQ(out.pixelColor(20, 32), QColor(Qt::black));
    EXPECT_EQ(out.pixelColor(5, 5), QColor(Qt::white));
    EXPECT_EQ(out.pixelColor(32, 32), QColor(Qt::white));

    // Changing edge strength to 0.01 must leave the output identical to the default run.
    sketch->setEdgeStrength(0.01);
    EXPECT_EQ(test::maxChannelDifference(filtered(sketch, squareOnWhite()), out), 0);
}

TEST_F(Stylised, SketchDrawsPencilLinesOnEverySampleFaceAtEverySize)
{
    // The sample faces are loaded from the source tree's resources folder. Each is drawn upright
    // and scaled by 0.5, 1 and 4 before sketching.
    Resources::setRoot(QStringLiteral(GURNBOX_SOURCE_DIR "/resources"));
    for (const char* name : {"Face1", "Face2", "Face3", "Face4", "Face5"}) {
        const auto face = Resources::image(name);
        ASSERT_TRUE(face) << name;
        const QImage picture = face->upright().bitmap();
        for (double scale : {0.5, 1.0, 4.0}) {
            SCOPED_TRACE(QString("%1 at %2x").arg(name).arg(scale).toStdString());
            const QImage out =
                filtered(std::make_shared<LFFSketchEffect>(),
                         picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            ASSERT_FALSE(out.isNull());
            // Each pixel counts as pure black, or as other when it is neither black nor white. The
            // area is multiplied in 64 bits before dividing.
            qint64 black = 0, other = 0;
            for (int y = 0; y < out.height(); ++y)
                for (int x = 0; x < out.width(); ++x) {
                    const QRgb p = out.pixel(x, y);
                    black += p == qRgb(0, 0, 0);
                    other += p != qRgb(0, 0, 0) && p != qRgb(255, 255, 255);
                }
            // For example, 24 000 black pixels out of 480 000 give 0.05, inside the required range
            // of 0.03 to 0.35.
            const double inked = double(black) / (qint64(out.width()) * out.height());
            EXPECT_EQ(other, 0) << "black lines on white, nothing between";
            // Lines, not a blank page and not a black one.
            EXPECT_GT(inked, 0.03);
            EXPECT_LT(inked, 0.35);
        }
    }
    // A flat picture stays white paper, also when big.
    const QImage flat =
        filtered(std::make_shared<LFFSketchEffect>(), test::solidImage(2400, 3200, QColor(90, 140, 30)));
    EXPECT_EQ(test::maxChannelDifference(flat, test::solidImage(2400, 3200, Qt::white)), 0);
}

TEST_F(Stylised, CropFilterHandsItsOutputToLaterTargetsTurnedWithCode5)
{
    const QImage input = test::coordinateImage(90, 120);
    auto source = std::make_shared<gpu::StillImageSource>(EffectImage(input));
    auto crop = std::make_shared<FFMCropFilter>();
    auto next = std::make_shared<NormalEffect>();
    source->addTarget(crop->asInput());
    crop->addTarget(next->asInput());
    // The crop filter sets this rotation on its target as soon as the target is attached, before
    // any frame is processed.
    EXPECT_EQ(next->inputRotation(), gpu::Rotation::RotateRightFlipVertical);
    // processImage pushes the still image through the crop into the next effect, whose framebuffer
    // is then read back.
    source->processImage();
    const auto out = next->imageFromCurrentFramebuffer();
    ASSERT_TRUE(out);
    // Code 5 exchanges rows and columns.
    EXPECT_EQ(test::maxChannelDifference(out->bitmap(), input.transformed(QTransform(0, 1, 1, 0, 0, 0))), 0);
}

TEST_F(Stylised, CropFilterKeepsItsRegion)
{
    const QImage input = test::coordinateImage(100, 80);
    // The region is given in fractions of the input. On 100×80 it starts at 0.25 × 100 = 25 and
    // 0.5 × 80 = 40 and is 50 by 40 pixels, so the output must equal input.copy(25, 40, 50, 40).
    auto crop = std::make_shared<gpu::CropFilter>(QRectF(0.25, 0.5, 0.5, 0.5));
    const QImage out = filtered(crop, input);
    ASSERT_EQ(out.size(), QSize(50, 40));
    EXPECT_EQ(test::maxChannelDifference(out, input.copy(25, 40, 50, 40)), 0);
}

TEST_F(Stylised, AllAreRegisteredByClassName)
{
    // A fresh registry receives the ready-made GPU filters and then the stylised effects. Each of
    // the nine class names must then create an object.
    gpu::FilterRegistry registry;
    gpu::registerReadyMadeFilters(registry);
    registerStylisedEffects(registry);
    for (const char* name :
         {"LFFSmoothToonEffect", "LFFWoozyEffect", "LFFSketchEffect", "FFMCropFilter", "GaussianBlurFilter",
          "ToonFilter", "LuminanceFilter", "ThresholdEdgeDetectionFilter", "CropFilter"})
        EXPECT_TRUE(registry.create(name)) << name;
}
