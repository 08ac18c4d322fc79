// Point passes in a row drawn as one program must give, pixel for pixel,
// what the passes give drawn one by one through 8-bit frames.
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "effects/engine/EffectClasses.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/FilterGroup.h"
#include "effects/gpu/FilterRegistry.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/PointChainFilter.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/gpu/filters/BlendFilters.h"
#include "effects/gpu/filters/LookupFilter.h"
#include "effects/gpu/filters/ToneFilters.h"
#include "effects/gpu/filters/TransformFilter.h"
#include "effects/graph/BaseFilter.h"
#include "platform/Log.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::gpu;

namespace {

// Every pair of 8-bit levels in red and green, scrambled blue, and alpha
// from opaque to clear: each rounding step meets every level.
QImage everyLevel()
{
    QImage image(256, 256, QImage::Format_RGBA8888);
    auto random = QRandomGenerator(7);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixelColor(x, y, QColor(x, y, (x * 7 + y * 13) & 255, (x + y) % 3 ? 255 : random.bounded(256)));
    return image;
}

QImage noise(int width, int height, quint32 seed)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    auto random = QRandomGenerator(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, random.generate() | 0x40000000u);
    return image;
}

// A texture attached the way the style filters attach theirs.
template <class Pass>
GpuFilterPtr with(const QImage& image)
{
    // The still source is connected at location 1 and processed at once, so the pass already holds
    // its overlay before any chain runs.
    auto pass = std::make_shared<Pass>();
    auto texture = std::make_shared<StillImageSource>(EffectImage(image));
    texture->addTarget(pass->asInput(), 1);
    texture->processImage();
    return pass;
}

template <class Pass>
GpuFilterPtr tone(double value)
{
    // Every tone pass used here takes one value, set once.
    auto pass = std::make_shared<Pass>();
    pass->setValue(value);
    return pass;
}

std::shared_ptr<FilterGroup> chainOf(const std::vector<GpuFilterPtr>& passes)
{
    auto group = std::make_shared<FilterGroup>();
    group->addChainOf(passes);
    return group;
}

// Converting to RGBA8888 keeps the comparison independent of the output format. A missing result
// gives a null image, which the isNull checks turn into a failure.
QImage rgba(const std::optional<EffectImage>& image)
{
    return image ? image->bitmap().convertToFormat(QImage::Format_RGBA8888) : QImage();
}

// Different sizes give -1, so a size mismatch can never pass as zero differences. Otherwise it
// counts pixels whose whole 32-bit value differs.
int differingPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differ += a.pixel(x, y) != b.pixel(x, y);
    return differ;
}

class PointChain : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Without a GPU context these tests are skipped, not failed.
        if (!GpuContext::shared().isAvailable())
            GTEST_SKIP() << "no GPU context";
    }
    // Joining is a global switch. Turning it back on after every test keeps a test that disabled
    // it from affecting the next one.
    void TearDown() override { PointChainFilter::setJoining(true); }
};

} // namespace

TEST_F(PointChain, JoinedStagesDrawWhatTheSeparatePassesDraw)
{
    const QImage input = everyLevel();
    // Textures of several sizes, 97x61, 300x200 and a 512x512 table, none of them matching the
    // 256x256 input.
    const QImage paper = noise(97, 61, 1), grain = noise(300, 200, 2), table = noise(512, 512, 3);
    const std::vector<std::pair<const char*, std::function<std::vector<GpuFilterPtr>()>>> chains{
        {"contrast, contrast",
         [] {
             return std::vector{tone<ContrastFilter>(1.3), tone<ContrastFilter>(1.3)};
         }},
        {"saturation, contrast",
         [] {
             return std::vector{tone<SaturationFilter>(1.2), tone<ContrastFilter>(2.0)};
         }},
        {"invert, opacity, contrast",
         [] {
             return std::vector<GpuFilterPtr>{std::make_shared<ColorInvertFilter>(), tone<OpacityFilter>(0.5),
                                              tone<ContrastFilter>(1.5)};
         }},
        {"lookup, overlay, multiply, contrast",
         [&] {
             return std::vector{with<LookupFilter>(table), with<OverlayBlendFilter>(grain),
                                with<MultiplyBlendFilter>(paper), tone<ContrastFilter>(1.5)};
         }},
        {"colour, multiply, screen, overlay",
         [&] {
             return std::vector{with<ColorBlendFilter>(paper), with<MultiplyBlendFilter>(grain),
                                with<ScreenBlendFilter>(paper), with<OverlayBlendFilter>(grain)};
         }},
        {"screen, screen, saturation",
         [&] {
             return std::vector{with<ScreenBlendFilter>(paper), with<ScreenBlendFilter>(grain),
                                tone<SaturationFilter>(1.2)};
         }},
        {"saturation, hard light, alpha blend",
         [&] {
             auto blend = with<AlphaBlendFilter>(grain);
             // A mix of 0.6, so the output mixes both inputs instead of showing only the overlay.
             std::static_pointer_cast<AlphaBlendFilter>(blend)->setMix(0.6);
             return std::vector{tone<SaturationFilter>(1.3), with<HardLightBlendFilter>(paper), blend};
         }},
    };
    for (const auto& [name, make] : chains) {
        SCOPED_TRACE(name);
        // make() is called once per run, so each run gets fresh passes and fresh overlay sources.
        PointChainFilter::setJoining(false);
        const QImage separate = rgba(chainOf(make())->imageByFilteringImage(EffectImage(input)));
        PointChainFilter::setJoining(true);
        const auto joinedPasses = PointChainFilter::joinPointStages(make());
        // Each of these chains must fold into a single pass.
        ASSERT_EQ(joinedPasses.size(), 1u);
        const QImage joined = rgba(joinedPasses.front()->imageByFilteringImage(EffectImage(input)));
        ASSERT_FALSE(separate.isNull());
        EXPECT_EQ(differingPixels(separate, joined), 0);
    }
}

TEST_F(PointChain, OnlyRunsOfPointPassesJoinAndOnlyOverFramesTheyCanReach)
{
    auto shrink = std::make_shared<TransformFilter>();
    auto live = std::make_shared<AlphaBlendFilter>(); // its overlay is rendered outside the chain's reach
    // The invert that feeds this overlay is not among the passes given to joinPointStages.
    std::make_shared<ColorInvertFilter>()->addTarget(live->asInput(), 1);
    auto unattached = std::make_shared<MultiplyBlendFilter>();
    const QImage paper = noise(8, 8, 4);
    const auto chain =
        PointChainFilter::joinPointStages({tone<ContrastFilter>(1.2), shrink, tone<ContrastFilter>(1.1), live,
                                           with<ScreenBlendFilter>(paper), unattached, tone<SaturationFilter>(1.1)});
    // Trace: the contrast before the transform stays a contrast, the transform breaks the run, the
    // next contrast is alone again, and the live blend stays as it is. Screen, the unattached
    // multiply and saturation become one joined pass, so 7 passes give 5.
    ASSERT_EQ(chain.size(), 5u);
    EXPECT_EQ(std::dynamic_pointer_cast<ContrastFilter>(chain[0]) != nullptr, true); // a run of one stays
    EXPECT_EQ(chain[1], shrink);
    EXPECT_TRUE(std::dynamic_pointer_cast<ContrastFilter>(chain[2]));
    EXPECT_EQ(chain[3], live);
    EXPECT_TRUE(std::dynamic_pointer_cast<PointChainFilter>(chain[4]));

    PointChainFilter::setJoining(false);
    // With joining off, even two adjacent contrasts stay two passes.
    EXPECT_EQ(PointChainFilter::joinPointStages({tone<ContrastFilter>(1.2), tone<ContrastFilter>(1.1)}).size(), 2u);
}

TEST_F(PointChain, ABlendOverAFrameOfTheGroupJoinsAndTheFrameMovesToTheJoinedPass)
{
    auto source = std::make_shared<ColorInvertFilter>();
    auto first = std::make_shared<AlphaBlendFilter>();
    auto second = std::make_shared<ScreenBlendFilter>();
    source->addTarget(first->asInput(), 1);
    source->addTarget(second->asInput(), 1);
    // Two live frames cannot share one program: the second starts a new run.
    const auto chain = PointChainFilter::joinPointStages(
        {first, tone<ContrastFilter>(1.1), second, tone<OpacityFilter>(0.8)}, {source});
    ASSERT_EQ(chain.size(), 2u);
    // After joining, the source's two targets at location 1 must be the two joined passes, in run
    // order, and no longer the original blends.
    std::vector<GpuInput*> fed;
    for (const auto& target : source->targets()) {
        EXPECT_EQ(target.location, 1);
        fed.push_back(target.node.get());
    }
    EXPECT_EQ(fed, (std::vector<GpuInput*>{chain[0]->asInput().get(), chain[1]->asInput().get()}));
}

TEST_F(PointChain, MoreTexturesThanUnitsStaySeparate)
{
    std::vector<GpuFilterPtr> passes;
    // One more overlay than maxOverlays, since i runs from 0 to maxOverlays inclusive.
    for (int i = 0; i <= PointChainFilter::maxOverlays; ++i)
        passes.push_back(with<ScreenBlendFilter>(noise(4, 4, i)));
    // Too many overlay textures for one program, so nothing joins. Dropping one brings the run
    // within the limit and it joins into one pass.
    EXPECT_EQ(PointChainFilter::joinPointStages(passes).size(), passes.size());
    passes.pop_back();
    EXPECT_EQ(PointChainFilter::joinPointStages(passes).size(), 1u);
}

// The catalogue's code-built filters, full size and forced to a photo's
// size: joined where they can be, and unchanged by it.
TEST_F(PointChain, EveryStyleFilterIsUnchangedByJoining)
{
    registerAllEffects();
    // A joined program that fails to build falls back to the separate passes
    // and so draws the same pixels: only the log tells.
    const LogCapture log;
    const QImage input = everyLevel().scaled(300, 400);
    int joinedFilters = 0;
    QStringList joinedNames;
    for (const FilterWrapper& filter : FilterEngine::instance().filters()) {
        // Only catalogue entries with a registered class and a plain factory are checked here.
        const EffectClass* effectClass = FilterRegistry::shared().find(filter.className);
        if (!effectClass || !effectClass->create)
            continue;
        SCOPED_TRACE(filter.className.toStdString());
        // Each filter is checked at full size and, where it offers a sized factory, at 1200x900.
        // Only the full-size run counts towards the joined total.
        for (bool thumbnail : {false, true}) {
            auto make = [&] {
                return thumbnail && effectClass->createWithThumbSize
                           ? effectClass->createWithThumbSize(QSize(1200, 900))
                           : effectClass->create();
            };
            PointChainFilter::setJoining(false);
            const auto separateEffect = make();
            const QImage separate = rgba(separateEffect->imageByFilteringImage(EffectImage(input)));
            PointChainFilter::setJoining(true);
            const auto joinedEffect = make();
            const QImage joined = rgba(joinedEffect->imageByFilteringImage(EffectImage(input)));
            ASSERT_FALSE(separate.isNull());
            EXPECT_EQ(differingPixels(separate, joined), 0) << (thumbnail ? "thumbnail" : "full size");
            auto* separateGroup = dynamic_cast<FilterGroup*>(separateEffect.get());
            auto* joinedGroup = dynamic_cast<FilterGroup*>(joinedEffect.get());
            // A filter counts as joined when joining left its group with fewer filters than the
            // separate build has.
            if (!thumbnail && separateGroup && joinedGroup &&
                joinedGroup->filterCount() < separateGroup->filterCount()) {
                ++joinedFilters;
                joinedNames << filter.className;
            }
        }
    }
    EXPECT_GE(joinedFilters, 25);
    // Those whose first blend reads a frame another of their passes renders.
    for (const char* overAFrame : {"PlushEffect", "Filter20", "Filter29"})
        EXPECT_TRUE(joinedNames.contains(overAFrame)) << overAFrame;
    // This is checked once, after every filter has run, so any single failed compile fails the
    // test and prints the whole log.
    EXPECT_FALSE(log.containsPrefix("Shader compile failed")) << log.lines().join('\n').toStdString();
}

// The catalogue's configured filters whose one chain runs through all their
// passes join as code-built ones do (their vignette and duotone passes are
// point stages too), and draw the same pixels; their passes stay reachable
// by name.
TEST_F(PointChain, ConfiguredFiltersOfOneChainJoinToo)
{
    registerAllEffects();
    const LogCapture log;
    const QImage input = everyLevel().scaled(300, 400);
    const QSize photo(1200, 900);
    QStringList joined;
    for (const FilterWrapper& filter : FilterEngine::instance().filters()) {
        // Only filters defined by a configuration are covered here, instantiated through
        // FilterEngine at photo size.
        if (!filter.configuration)
            continue;
        SCOPED_TRACE(filter.name.toStdString());
        PointChainFilter::setJoining(false);
        const auto separateEffect = FilterEngine::instantiate(filter, photo);
        const QImage separate = rgba(separateEffect->imageByFilteringImage(EffectImage(input)));
        PointChainFilter::setJoining(true);
        const auto joinedEffect = FilterEngine::instantiate(filter, photo);
        const QImage together = rgba(joinedEffect->imageByFilteringImage(EffectImage(input)));
        ASSERT_FALSE(separate.isNull());
        EXPECT_EQ(differingPixels(separate, together), 0);
        auto* group = dynamic_cast<FilterGroup*>(joinedEffect.get());
        ASSERT_TRUE(group);
        // A group left with one filter means all of its passes joined into a single pass.
        if (group->filterCount() == 1)
            joined << filter.name;
        const auto* configured = dynamic_cast<BaseFilter*>(joinedEffect.get());
        ASSERT_TRUE(configured);
        // Every pass named under the configuration's passes key must still be found by passNamed
        // after joining.
        const QVariantMap passes = filter.configuration->value("passes").toMap();
        for (auto pass = passes.cbegin(); pass != passes.cend(); ++pass)
            EXPECT_TRUE(configured->passNamed(pass.key())) << pass.key().toStdString();
    }
    // Sorting makes the comparison independent of catalogue order. Exactly these three configured
    // filters fold into one pass.
    joined.sort();
    EXPECT_EQ(joined.join(", ").toStdString(), "Duotone Dusk, Soft Vignette, Vintage Grain");
    EXPECT_FALSE(log.containsPrefix("Shader compile failed")) << log.lines().join('\n').toStdString();
}

// Previews keep the separate passes and their shared programs.
TEST_F(PointChain, PreviewSizedFiltersKeepTheirPassesSeparate)
{
    registerAllEffects();
    const EffectClass* filter17 = FilterRegistry::shared().find("Filter17");
    ASSERT_TRUE(filter17 && filter17->createWithThumbSize && filter17->create);
    // Made for a 220x300 preview, Filter17 keeps its four passes. Made for 1200x900, all four join
    // into one.
    auto preview = std::dynamic_pointer_cast<FilterGroup>(filter17->createWithThumbSize(QSize(220, 300)));
    auto photo = std::dynamic_pointer_cast<FilterGroup>(filter17->createWithThumbSize(QSize(1200, 900)));
    ASSERT_TRUE(preview && photo);
    EXPECT_EQ(preview->filterCount(), 4u);
    EXPECT_EQ(photo->filterCount(), 1u);
}
