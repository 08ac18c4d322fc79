/*
 * Checks the style effect classes against resource folders holding only chosen images. The fixture
 * points Resources at a fresh temporary folder for each test and restores the previous root
 * afterwards, and tests save into it just the textures they need. A LogCapture opened before an
 * effect is built collects the "Missing texture image" lines that missingImages turns into a
 * sorted list of names. With that in place the tests check which images each class asks for, how
 * it behaves when they are absent, the pass structure of Filter33, the pixels of Filter28 against
 * a reference composed here, and how Creep's and Plush's blur sizes follow the loaded image
 * height.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "effects/engine/EffectClasses.h"
#include "effects/filters/CreepEffect.h"
#include "effects/filters/Filter28.h"
#include "effects/filters/Filter33.h"
#include "effects/filters/PlushEffect.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/filters/LookupFilter.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {

// Each test fills a resource folder of its own with just the images it needs.
class StyleFilters : public ::testing::Test {
protected:
    // The effects are registered first, so the registry can find the classes by name. The old root
    // is saved before the switch, so TearDown can always restore it, even when the folder check
    // fails.
    void SetUp() override
    {
        registerAllEffects();
        previousRoot_ = Resources::root();
        ASSERT_TRUE(folder_.isValid());
        Resources::setRoot(folder_.path());
    }
    // Restoring the root keeps later tests, in this file and elsewhere, from reading this test's
    // temporary folder.
    void TearDown() override { Resources::setRoot(previousRoot_); }

    // QImage picks the format from the file suffix, so .jpg names are stored lossily and tests
    // that need exact values read the images back.
    void add(const QString& name, const QImage& image) { ASSERT_TRUE(image.save(folder_.filePath(name))); }

    // Removed with its contents when the fixture is destroyed, after TearDown has restored the
    // root.
    QTemporaryDir folder_;
    QString previousRoot_;
};

// Noise-like content, so a JPEG round trip leaves something to compare.
QImage texture(int width, int height, int seed)
{
    // Each channel steps by different strides in x and y, and the seed shifts them so two textures
    // differ. Example: x = 1, y = 0, seed 1 gives (38, 8, 30).
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(x, y,
                                QColor((x * 37 + y * 11 + seed) % 256, (x * 5 + y * 53 + seed * 3) % 256,
                                       (x * 23 + y * 29 + seed * 7) % 256));
    return image;
}

// Sorting makes the comparison independent of the order in which a class loads its images.
// Duplicate lines are kept, so an image requested twice would show twice.
QStringList missingImages(const LogCapture& log)
{
    QStringList names;
    for (const auto& line : log.lines())
        if (line.startsWith("Missing texture image "))
            names << line.mid(int(strlen("Missing texture image ")));
    names.sort();
    return names;
}

// Rounds to the nearest eight-bit level and clamps to 0–255. Example: 0.5 becomes 127.5, then 128.
int channel(double value)
{
    return std::clamp(int(std::lround(value * 255)), 0, 255);
}

} // namespace

// The image names each class binds, as full-size names. A thumbnail takes
// "thumb_" in front of each, except lookup tables and Filter06's two images.
// With none of them present, every class says which it lacks, still builds,
// and passes the picture on.
TEST_F(StyleFilters, EveryClassNamesItsImagesAndSurvivesTheirAbsence)
{
    // The names the registered classes report when absent, kept here as full-size names. Order
    // within a list does not matter because both sides are sorted.
    const std::map<QString, QStringList> images{
        {"Filter01", {"filter_01_green.jpg", "filter_01_fade.jpg", "filter_01_stripe.png", "noise.jpg"}},
        {"Filter02", {"lookup_02.png", "noise_strong.jpg"}},
        {"Filter03", {"noise.jpg"}},
        {"Filter05", {"filter_05_vignette.jpg", "filter_05_ligthning.jpg"}},
        {"Filter06", {"filter_06_vignette.jpg", "filter_06_texture.jpg"}},
        {"Filter07", {"filter_07_texture.jpg"}},
        {"Filter09", {"filter_09_colours.jpg", "noise.jpg"}},
        {"Filter10", {"filter_10_lights.jpg"}},
        {"Filter11", {"lookup_11.png", "filter_11_lights.jpg", "noise.jpg"}},
        {"Filter12", {"lookup_12.png", "filter_12_border.png"}},
        {"Filter13", {"filter_13_colours.jpg", "noise.jpg"}},
        {"Filter15", {"filter_15_texture.jpg"}},
        {"Filter16", {"noise.jpg", "lookup_16.png", "filter_16_border.jpg"}},
        {"Filter17", {"lookup_17.png", "noise.jpg", "filter_17_texture.jpg"}},
        {"Filter18", {"noise.jpg", "filter_18_border.jpg"}},
        {"Filter19", {"lookup_19.png", "filter_19_border.jpg"}},
        {"Filter20", {"lookup_20.png", "filter_20_border.jpg"}},
        {"Filter21", {"filter_21_colours.jpg", "filter_21_border.jpg"}},
        {"Filter22", {"lookup_22.png", "filter_22_border.jpg", "noise_strong.jpg"}},
        {"Filter23", {"lookup_23.png", "filter_23_border.jpg"}},
        {"Filter24", {"lookup_24.png", "filter_24_border.jpg"}},
        {"Filter25", {"filter_25_texture.jpg"}},
        {"Filter27", {"filter_27_colours.jpg"}},
        {"Filter28", {"filter_28_texture.jpg", "noise.jpg"}},
        {"Filter29", {"filter_29_texture.jpg", "filter_29_border.jpg", "noise.jpg", "filter_29_tear.jpg"}},
        {"Filter30", {"lookup_30.png", "filter_30_vignette.jpg", "filter_30_texture.jpg"}},
        {"Filter31", {"filter_31_hearts.jpg"}},
        {"Filter32", {"filter_32_fire.png", "filter_32_texture.jpg"}},
        {"Filter33", {"lookup_33.png"}},
        {"Filter34", {"lookup_34.png", "filter_34_fire.jpg"}},
        {"BlingEffect", {"filter_08_texture.jpg", "filter_08_border.png"}},
        {"GothicEffect", {"lookup_26.png", "noise_strong.jpg", "filter_26_border.png"}},
        {"CreepEffect", {"filter_14_colours.jpg"}},
        {"PlushEffect", {"noise.jpg"}},
    };
    const QImage input = test::gradientImage(24, 16);
    for (const auto& [className, names] : images) {
        const gpu::EffectClass* effectClass = gpu::FilterRegistry::shared().find(className);
        // The thumbnail branch calls createWithThumbSize, so its absence must fail here rather
        // than crash below.
        ASSERT_TRUE(effectClass && effectClass->createWithThumbSize) << className.toStdString();
        for (bool thumbnail : {false, true}) {
            SCOPED_TRACE((className + (thumbnail ? " thumbnail" : " full size")).toStdString());
            QStringList expected;
            for (const auto& name : names)
                expected << (thumbnail && !name.startsWith("lookup_") && className != "Filter06" ? "thumb_" + name
                                                                                                 : name);
            expected.sort();
            // Opened before the effect is built, so the messages logged during construction are
            // caught.
            LogCapture log;
            auto effect = thumbnail ? effectClass->createWithThumbSize(input.size()) : effectClass->create();
            // Comparing whole lists also fails on any extra missing image, not only on a missing
            // one.
            EXPECT_EQ(missingImages(log), expected);
            const auto output = effect->imageByFilteringImage(EffectImage(input));
            ASSERT_TRUE(output);
            // The effect still has to produce a picture of the input's size with none of its
            // textures present.
            EXPECT_EQ(output->pixelSize(), input.size());
        }
    }
}

TEST_F(StyleFilters, AMissingLookupTableLeavesThePictureUnchanged)
{
    const QImage input = test::gradientImage(20, 12);
    // The folder is empty, so the lookup table is absent, and the picture must come out within one
    // level of the input.
    const auto output = Filter33::create()->imageByFilteringImage(EffectImage(input));
    ASSERT_TRUE(output);
    EXPECT_LE(test::maxChannelDifference(output->bitmap(), input), 1);
}

TEST_F(StyleFilters, Filter33IsOneLookupPass)
{
    // The table is added so the lookup filter gets its second input bound.
    add("lookup_33.png", test::solidImage(512, 512, Qt::gray));
    for (auto effect : {Filter33::create(), Filter33::createWithThumbSize(QSize(10, 10))}) {
        // One filter that is both the only initial filter and the terminal one means the effect is
        // a single lookup pass, at full size and at thumbnail size alike.
        ASSERT_EQ(effect->filterCount(), 1u);
        ASSERT_EQ(effect->initialFilters().size(), 1u);
        EXPECT_EQ(effect->initialFilters().front(), effect->terminalFilter());
        auto lookup = std::dynamic_pointer_cast<gpu::LookupFilter>(effect->terminalFilter());
        ASSERT_TRUE(lookup);
        EXPECT_TRUE(lookup->hasSecondInput());
    }
}

// overlay(multiply(input, texture), noise), composed here from the decoded
// thumbnail images, rounding to eight bits between the two blends as the
// frame between them does.
TEST_F(StyleFilters, Filter28IsOverlayOfMultiplyWithItsTwoTextures)
{
    const QSize size(24, 16);
    add("thumb_filter_28_texture.jpg", texture(size.width(), size.height(), 1));
    add("thumb_noise.jpg", texture(size.width(), size.height(), 2));
    // The images are read back through Resources, so the JPEG losses are part of the reference
    // too.
    const QImage paper = Resources::image("thumb_filter_28_texture.jpg")->bitmap();
    const QImage noise = Resources::image("thumb_noise.jpg")->bitmap();
    const QImage input = test::gradientImage(size.width(), size.height());

    QImage expected(size, QImage::Format_RGBA8888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const QColor in = input.pixelColor(x, y), t = paper.pixelColor(x, y), n = noise.pixelColor(x, y);
            const double inRgb[3] = {in.redF(), in.greenF(), in.blueF()};
            const double tRgb[3] = {t.redF(), t.greenF(), t.blueF()};
            const double nRgb[3] = {n.redF(), n.greenF(), n.blueF()};
            int out[3];
            for (int c = 0; c < 3; ++c) {
                // The multiply is rounded to eight bits, as the frame between the two passes
                // stores it. Example: input 0.8 times texture 0.5 gives 0.4, stored as 102.
                const double m = channel(inRgb[c] * tRgb[c]) / 255.0;
                // Overlay with the multiplied value as backdrop. Example: m = 102/255 = 0.4 and
                // noise 0.6 give 2·0.4·0.6 = 0.48, which is level 122.
                out[c] = channel(m < 0.5 ? 2 * m * nRgb[c] : 1 - 2 * (1 - m) * (1 - nRgb[c]));
            }
            expected.setPixelColor(x, y, QColor(out[0], out[1], out[2]));
        }

    LogCapture log;
    const auto output = Filter28::createWithThumbSize(size)->imageByFilteringImage(EffectImage(input));
    // An empty log shows that both thumbnail textures were found under their thumb_ names.
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join("; ").toStdString();
    ASSERT_TRUE(output);
    EXPECT_LE(test::maxChannelDifference(output->bitmap(), expected), 2);
}

TEST_F(StyleFilters, CreepAndPlushBlurSizesFollowTheLoadedImageHeight)
{
    // Full-size and thumbnail images get different heights, so each blur size shows which image it
    // was read from.
    add("filter_14_colours.jpg", texture(8, 256, 3));
    add("thumb_filter_14_colours.jpg", texture(8, 64, 3));
    add("noise.jpg", texture(8, 512, 4));
    add("thumb_noise.jpg", texture(8, 128, 4));
    // Creep uses height·65/1024: 16.25 at full size, 4.0625 from the 64-high thumbnail. Plush uses
    // height·100/1024: 50 and 12.5.
    EXPECT_DOUBLE_EQ(CreepEffect::create()->blurFilter()->blurSize(), 256 * 65 / 1024.0);
    EXPECT_DOUBLE_EQ(CreepEffect::createWithThumbSize(QSize(8, 8))->blurFilter()->blurSize(), 64 * 65 / 1024.0);
    EXPECT_DOUBLE_EQ(PlushEffect::create()->blurFilter()->blurSize(), 512 * 100 / 1024.0);
    EXPECT_DOUBLE_EQ(PlushEffect::createWithThumbSize(QSize(8, 8))->blurFilter()->blurSize(), 128 * 100 / 1024.0);

    // With the folder missing, no image loads and both blur sizes fall to 0.
    Resources::setRoot(previousRoot_ + "/no-such-folder");
    EXPECT_DOUBLE_EQ(CreepEffect::create()->blurFilter()->blurSize(), 0.0);
    EXPECT_DOUBLE_EQ(PlushEffect::create()->blurFilter()->blurSize(), 0.0);
}
