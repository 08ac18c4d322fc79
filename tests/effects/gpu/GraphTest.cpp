/*
 * Exercises the GPU filter graph in small pieces: groups that route input to their initial filters
 * and take output from their terminal filter, still-image sources that feed late targets,
 * two-input blends and their overlay at location one, forced output sizes and properties set by
 * name, the centre-anchored transform, and the framebuffer pool's reuse of frames and use of
 * frames made ahead. Each test builds a tiny graph, runs a solid or gradient picture through
 * imageByFilteringImage and checks pixels, sizes or pool counts.
 */
#include <gtest/gtest.h>

#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/gpu/filters/BlendFilters.h"
#include "effects/gpu/filters/ToneFilters.h"
#include "effects/gpu/filters/TransformFilter.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::gpu;

namespace {
// Reads the top-left pixel of a filtered result. A missing image gives an invalid QColor, so any
// colour check against it fails instead of crashing.
QColor only(const std::optional<EffectImage>& image)
{
    return image ? image->bitmap().pixelColor(0, 0) : QColor();
}
// Wraps a picture of one colour, 8x6 by default, so any single pixel stands for the whole output.
EffectImage solid(QColor colour, int w = 8, int h = 6)
{
    return EffectImage(test::solidImage(w, h, colour));
}
} // namespace

TEST(FilterGroup, InputReachesInitialFiltersAndOutputComesFromTheTerminal)
{
    auto group = std::make_shared<FilterGroup>();
    auto invert = std::make_shared<ColorInvertFilter>();
    auto contrast = std::make_shared<ContrastFilter>();
    contrast->setContrast(2.0);
    group->addFilter(invert);
    group->addFilter(contrast);
    // The edge from invert to contrast is wired here by hand. The group is told separately where
    // input enters and where output is read.
    invert->addTarget(contrast->asInput());
    group->setInitialFilters({invert});
    group->setTerminalFilter(contrast);

    // invert(0.2) = 0.8, then (0.8 - 0.5) * 2 + 0.5 = 1.1 -> clamped to 1.
    const QColor out = only(group->imageByFilteringImage(solid(QColor::fromRgbF(0.2f, 0.4f, 0.6f))));
    EXPECT_EQ(out.red(), 255);
    EXPECT_NEAR(out.green(), 178, 1); // 0.6 -> 0.7
    EXPECT_NEAR(out.blue(), 77, 1);   // 0.4 -> 0.3
}

// Here there is an initial filter but no terminal one, so filtering returns an empty optional and
// not the invert's output.
TEST(FilterGroup, WithoutTerminalFilterYieldsNoImage)
{
    auto group = std::make_shared<FilterGroup>();
    auto invert = std::make_shared<ColorInvertFilter>();
    group->addFilter(invert);
    group->setInitialFilters({invert});
    EXPECT_FALSE(group->imageByFilteringImage(solid(Qt::red)));
}

// Targets added to the group sit on its terminal filter. Swapping the terminal filter detaches
// them from the old one and attaches them to the new one, and the group still reports them as its
// own.
TEST(FilterGroup, TargetsMoveToANewTerminalFilter)
{
    auto group = std::make_shared<FilterGroup>();
    auto first = std::make_shared<NormalEffect>();
    auto second = std::make_shared<ColorInvertFilter>();
    auto downstream = std::make_shared<NormalEffect>();
    group->addFilter(first);
    group->addFilter(second);
    group->setTerminalFilter(first);
    group->addTarget(downstream->asInput());
    EXPECT_TRUE(first->isTarget(downstream.get()));
    group->setTerminalFilter(second);
    EXPECT_FALSE(first->isTarget(downstream.get()));
    EXPECT_TRUE(second->isTarget(downstream.get()));
    EXPECT_TRUE(group->isTarget(downstream.get()));
}

// processImage runs before any target exists. The late target still has the picture as soon as it
// is connected, with no second processImage call.
TEST(StillImageSource, TargetConnectedAfterProcessingGetsThePicture)
{
    auto source = std::make_shared<StillImageSource>(solid(QColor(10, 200, 30)));
    source->processImage();
    auto late = std::make_shared<NormalEffect>();
    source->addTarget(late->asInput());
    EXPECT_EQ(only(late->imageFromCurrentFramebuffer()), QColor(10, 200, 30));
}

// A 12-megapixel photo handed over whole must not stay alive beside its
// texture: the moved-in copy is let go once it is uploaded.
TEST(StillImageSource, LetsGoOfAMovedInPictureOnceUploaded)
{
    // Converted to RGBA8888 first. The check below confirms that EffectImage shares this very
    // pixel data instead of holding a copy of its own.
    const QImage kept = test::solidImage(8, 6, QColor(10, 200, 30)).convertToFormat(QImage::Format_RGBA8888);
    EffectImage handedOver(kept);
    // While handedOver shares kept's data, kept is not detached. Once the moved-in copy is
    // released after upload, kept is the only owner again and isDetached turns true.
    EXPECT_FALSE(kept.isDetached());
    auto filter = std::make_shared<NormalEffect>();
    EXPECT_EQ(only(filter->imageByFilteringImage(std::move(handedOver))), QColor(10, 200, 30));
    EXPECT_TRUE(kept.isDetached()) << "the moved-in copy outlived its upload";
}

TEST(TwoInputFilter, OverlayAtLocationOneServesEveryLaterFrame)
{
    auto multiply = std::make_shared<MultiplyBlendFilter>();
    auto overlay = std::make_shared<StillImageSource>(solid(QColor(128, 255, 0)));
    overlay->addTarget(multiply->asInput(), 1);
    overlay->processImage();
    // The overlay already fills location 1, so slot 0 is the next free input.
    EXPECT_EQ(multiply->nextAvailableTextureIndex(), 0);

    for (QColor input : {QColor(200, 100, 50), QColor(255, 255, 255)}) {
        const QColor out = only(multiply->imageByFilteringImage(solid(input)));
        // Multiply with the overlay (128, 255, 0): red 200 becomes about 200 × 128 / 255 ≈ 100,
        // green is unchanged and blue becomes 0. The second input shows that the overlay still
        // serves a later frame.
        EXPECT_NEAR(out.red(), input.red() * 128 / 255, 1);
        EXPECT_NEAR(out.green(), input.green(), 1);
        EXPECT_EQ(out.blue(), 0);
    }
}

// No overlay is ever attached at location one, so the screen blend returns its input unchanged.
TEST(TwoInputFilter, WithNothingAtLocationOnePassesThrough)
{
    auto screen = std::make_shared<ScreenBlendFilter>();
    EXPECT_EQ(only(screen->imageByFilteringImage(solid(QColor(20, 40, 60)))), QColor(20, 40, 60));
}

// Two initial filters where one feeds the other's overlay: the blend waits
// for the rendered overlay of the same frame, on every frame.
TEST(TwoInputFilter, WaitsForARenderedOverlayOfTheSameFrame)
{
    // Invert feeds the blend's overlay and, as an initial filter, also gets the group's input.
    // With mix 1 the blend shows only the overlay, so black gives white and magenta gives green. A
    // stale overlay from the first frame would give white on the second.
    auto group = std::make_shared<FilterGroup>();
    auto blend = std::make_shared<AlphaBlendFilter>();
    auto invert = std::make_shared<ColorInvertFilter>();
    blend->setMix(1.0);
    group->addFilter(blend);
    group->addFilter(invert);
    invert->addTarget(blend->asInput(), 1);
    group->setInitialFilters({blend, invert});
    group->setTerminalFilter(blend);
    EXPECT_EQ(only(group->imageByFilteringImage(solid(QColor(0, 0, 0)))), QColor(255, 255, 255));
    EXPECT_EQ(only(group->imageByFilteringImage(solid(QColor(255, 0, 255)))), QColor(0, 255, 0));
}

TEST(GpuOutput, ForcedProcessingSizeAndPropertiesByName)
{
    auto contrast = std::make_shared<ContrastFilter>();
    // Forcing 5x7 makes the output that size, whatever the size of the 20x20 input.
    contrast->forceProcessingAtSize({5, 7});
    // setProperty reports whether the name exists. A contrast of 0 maps every channel to mid grey:
    // red 1.0 gives (1 − 0.5) × 0 + 0.5 = 0.5, about 128.
    EXPECT_TRUE(contrast->setProperty("contrast", 0.0));
    EXPECT_FALSE(contrast->setProperty("noSuchProperty", 1.0));
    EXPECT_DOUBLE_EQ(contrast->property("contrast")->toDouble(), 0.0);
    auto out = contrast->imageByFilteringImage(solid(Qt::red, 20, 20));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->pixelSize(), QSize(5, 7));
    EXPECT_NEAR(out->bitmap().pixelColor(2, 3).red(), 128, 1);
}

// A pass-through filter must carry the input's scale of 2.0 and its Right orientation to the
// output, together with the exact pixels.
TEST(GpuOutput, FilteringKeepsScaleAndOrientationTag)
{
    auto filter = std::make_shared<NormalEffect>();
    EffectImage tagged(test::gradientImage(6, 4), 2.0, ImageOrientation::Right);
    auto out = filter->imageByFilteringImage(tagged);
    ASSERT_TRUE(out);
    EXPECT_EQ(out->orientation(), ImageOrientation::Right);
    EXPECT_DOUBLE_EQ(out->scale(), 2.0);
    EXPECT_EQ(test::maxChannelDifference(out->bitmap(), tagged.bitmap()), 0);
}

// Half scale about the centre maps the 40x40 white square onto its middle 20x20, from 10 to 30. So
// (20,20) lies inside it and (2,2) falls on the black background.
TEST(TransformFilter, ScalesAboutTheCentre)
{
    auto transform = std::make_shared<TransformFilter>();
    transform->setAffineTransform(QTransform::fromScale(0.5, 0.5));
    auto out = transform->imageByFilteringImage(solid(Qt::white, 40, 40));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->bitmap().pixelColor(20, 20), QColor(Qt::white));
    EXPECT_EQ(out->bitmap().pixelColor(2, 2), QColor(Qt::black)); // background outside the shrunk picture
}

TEST(FramebufferPool, FramesOfTheSameSizeAreReused)
{
    auto filter = std::make_shared<NormalEffect>();
    const EffectImage picture = solid(Qt::blue, 33, 21);
    // The first run creates whatever frames this size needs. Counting starts after it, so only
    // reuse is measured.
    filter->imageByFilteringImage(picture);
    size_t created = 0;
    GpuContext::shared().runSync([&] { created = GpuContext::shared().framebuffers().createdCount(); });
    for (int i = 0; i < 5; ++i)
        filter->imageByFilteringImage(picture);
    size_t after = 0;
    GpuContext::shared().runSync([&] { after = GpuContext::shared().framebuffers().createdCount(); });
    // Five more frames: at most the source textures are new, never the output.
    EXPECT_LE(after - created, 5u);
    auto other = std::make_shared<NormalEffect>();
    for (int i = 0; i < 5; ++i)
        other->imageByFilteringImage(picture);
    size_t third = 0;
    GpuContext::shared().runSync([&] { third = GpuContext::shared().framebuffers().createdCount(); });
    // A new filter needs its own output, and one more source texture while
    // the first filter still holds the last one as its input.
    EXPECT_LE(third - after, 2u);
}

// Frames made ahead (while a picture decodes) are the ones the run takes.
TEST(FramebufferPool, AFilterRunTakesTheFramesMadeAhead)
{
    auto& context = GpuContext::shared();
    const QSize size(57, 31);
    auto created = [&] {
        size_t count = 0;
        context.runSync([&] { count = context.framebuffers().createdCount(); });
        return count;
    };
    // The purge leaves the two frames prepared here, one with the flag false and one with it true,
    // as the only 57x31 frames in the pool.
    context.runSync([&] {
        context.framebuffers().purge();
        context.framebuffers().prepare(size, false);
        context.framebuffers().prepare(size, true);
    });
    // Any frame the run had to create would push the count above this.
    const size_t before = created();
    auto out = std::make_shared<NormalEffect>()->imageByFilteringImage(solid(Qt::green, size.width(), size.height()));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->bitmap().pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(created(), before) << "the picture's texture and the drawn frame were both made ahead";
}
