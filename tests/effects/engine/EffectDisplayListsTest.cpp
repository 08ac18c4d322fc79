/*
 * Tests for EffectDisplayLists and PreviewCache. EffectDisplayLists turns a FilterEngine's
 * distortions and colour filters into display entries, each with a preview image and a selection
 * flag. PreviewCache stores those previews on disk under a version key. The synchronous builds are
 * checked for dropping zoomed classes, the fallback preview for unknown classes, and which entry
 * ends up selected. buildInBackground is compared with the synchronous result: entries appear at
 * once, previews arrive later in batches while the event loop runs, a second build reuses cached
 * previews, and destroying the lists mid-build stops the worker without any callback.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/engine/PreviewCache.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {
// Builds an engine holding only the given lists, so these tests do not depend on a catalog file.
FilterEngine engineWith(std::vector<Distortion> distortions, std::vector<FilterWrapper> filters = {})
{
    FilterEngine engine;
    engine.setDistortions(std::move(distortions));
    engine.setFilters(std::move(filters));
    return engine;
}
} // namespace

TEST(EffectDisplayLists, DistortionListCullsZoomedGroupsAndSelectsNormal)
{
    // Puppy big and Bulge big use classes ending in Zoomed and are dropped, while the unknown
    // class stays. That leaves 5 before and 3 after, in their original order.
    const FilterEngine engine = engineWith({{"a", "Puppy big", "PuppyZoomed"},
                                            {"b", "Normal", "NormalEffect"},
                                            {"c", "Mystery", "NoSuchClass"},
                                            {"d", "Bulge big", "BulgeZoomed"},
                                            {"e", "Normal again", "NormalEffect"}});
    // The second argument maps an int to an int. Here it always returns 0, and the first surviving
    // entry is the one that ends up selected.
    EffectDisplayLists lists(engine, [](int) { return 0; });
    LogCapture log;
    lists.buildDistortionList();

    EXPECT_TRUE(log.contains("COUNT BEFORE: 5"));
    EXPECT_TRUE(log.contains("COUNT AFTER: 3"));
    ASSERT_EQ(lists.arrDistortion.size(), 3u);
    EXPECT_EQ(lists.arrDistortion[0].distortion->name, "Normal");
    EXPECT_EQ(lists.arrDistortion[1].distortion->name, "Mystery");
    EXPECT_EQ(lists.arrDistortion[2].distortion->name, "Normal again");

    // After buildDistortionList every entry has isSelected set, true or false. Only classes the
    // engine can instantiate get an objEffectFilter.
    EXPECT_EQ(lists.arrDistortion[0].isSelected, true);
    EXPECT_EQ(lists.arrDistortion[1].isSelected, false);
    EXPECT_TRUE(lists.arrDistortion[0].objEffectFilter);
    EXPECT_FALSE(lists.arrDistortion[1].objEffectFilter);

    // An unknown class keeps the raw sample face as its preview, fitted into
    // the size a preview is shown at.
    const auto face = Resources::image("Face1");
    ASSERT_TRUE(face);
    // The expected preview is Face1 fitted into previewBounds with its aspect kept. The unknown
    // class must match it exactly, and Normal's preview must have the same size.
    const QImage shown =
        face->bitmap().scaled(EffectDisplayLists::previewBounds, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    ASSERT_TRUE(lists.arrDistortion[1].filteredImage);
    EXPECT_EQ(test::maxChannelDifference(lists.arrDistortion[1].filteredImage->bitmap(), shown), 0);
    ASSERT_TRUE(lists.arrDistortion[0].filteredImage);
    EXPECT_EQ(lists.arrDistortion[0].filteredImage->pixelSize(), shown.size());
}

TEST(EffectDisplayLists, ColourListKeepsEntriesWithoutPreviewAndAppliesByNameIgnoringCase)
{
    const FilterEngine engine =
        engineWith({}, {{"1", "Plain", "NormalEffect", std::nullopt}, {"2", "Broken", "NoSuchClass", std::nullopt}});
    // With n - 1 returned, the entry at index 0 is not selected.
    EffectDisplayLists lists(engine, [](int n) { return n - 1; });
    lists.buildColourEffectList();
    ASSERT_EQ(lists.arrEffect.size(), 2u);
    EXPECT_EQ(lists.arrEffect[0].isSelected, false);
    EXPECT_TRUE(lists.arrEffect[0].effectedImage);
    EXPECT_FALSE(lists.arrEffect[1].effectedImage);

    const EffectImage photo(test::gradientImage(50, 40));
    // The lookup goes by name ignoring case, so "PLAIN" reaches the Plain entry and its
    // NormalEffect, even though this record's className matches nothing. NormalEffect leaves the
    // photo unchanged, so the difference is 0.
    const FilterWrapper asked{"9", "PLAIN", "Whatever", std::nullopt};
    auto applied = lists.applyColourEffectByName(asked, photo);
    ASSERT_TRUE(applied);
    EXPECT_FALSE(applied->isSelected.has_value());
    EXPECT_EQ(applied->effect->name, "PLAIN"); // the record asked for, applied through the matched entry
    ASSERT_TRUE(applied->effectedImage);
    EXPECT_EQ(test::maxChannelDifference(applied->effectedImage->bitmap(), photo.bitmap()), 0);
    // A name that is not in the list gives null, even though its class exists.
    EXPECT_FALSE(lists.applyColourEffectByName({"0", "Missing", "NormalEffect", std::nullopt}, photo));
}

TEST(EffectDisplayLists, MakeDistortionEntryFallsBackToThePicture)
{
    const FilterEngine engine;
    EffectDisplayLists lists(engine);
    const EffectImage photo(test::gradientImage(30, 20));
    // With a default engine, an unknown class gets the picture itself as its preview, no selection
    // flag, no distortion record and no filter.
    const DistorionFilter unknown = lists.makeDistortionEntry({"x", "X", "NoSuchClass"}, photo);
    ASSERT_TRUE(unknown.filteredImage);
    EXPECT_EQ(test::maxChannelDifference(unknown.filteredImage->bitmap(), photo.bitmap()), 0);
    EXPECT_FALSE(unknown.isSelected.has_value());
    EXPECT_FALSE(unknown.distortion);
    EXPECT_FALSE(unknown.objEffectFilter);
    const DistorionFilter normal = lists.makeDistortionEntry({"n", "Normal", "NormalEffect"}, photo);
    ASSERT_TRUE(normal.filteredImage);
    EXPECT_EQ(test::maxChannelDifference(normal.filteredImage->bitmap(), photo.bitmap()), 0);
}

// Mesh warps are laid out for portrait camera frames; a still photo must come
// back upright, not transposed, with the unwarped part left as it was.
TEST(EffectDisplayLists, MeshDistortionOfAStillPhotoStaysUpright)
{
    const FilterEngine engine;
    EffectDisplayLists lists(engine);
    // A 120x160 portrait still, rather than a camera frame.
    const QImage photo = test::gradientImage(120, 160);
    const DistorionFilter puppy = lists.makeDistortionEntry({"p", "Puppy", "Puppy"}, EffectImage(photo));
    ASSERT_TRUE(puppy.filteredImage);
    const QImage out = puppy.filteredImage->bitmap();
    ASSERT_EQ(out.size(), photo.size());
    // Puppy moves nothing below row 64 of its 79.
    const int firstStillRow = 160 * 66 / 79;
    const QImage bottom = out.copy(0, firstStillRow, 120, 160 - firstStillRow);
    EXPECT_LE(test::maxChannelDifference(bottom, photo.copy(0, firstStillRow, 120, 160 - firstStillRow)), 8);
    // ... and the warp shows above it.
    EXPECT_GT(test::maxChannelDifference(out.copy(0, 0, 120, firstStillRow), photo.copy(0, 0, 120, firstStillRow)), 8);
}

namespace {
// Pumps the event loop in 20 ms slices for up to 60 s, until the previews are complete. The tests
// rely on events being processed for background previews to arrive.
void waitForPreviews(const EffectDisplayLists& lists)
{
    QDeadlineTimer due(60000);
    while (!lists.previewsComplete() && !due.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

// The app's launch: entries at once, previews later and in batches, the
// same previews and selection as the synchronous build; a second launch
// with the same cache takes what the first one stored.
TEST(EffectDisplayLists, BackgroundBuildShowsEntriesAtOnceAndFillsThemFromTheCache)
{
    // Three distortions, of which PuppyZoomed is dropped, leaving 2, plus one colour filter.
    const FilterEngine engine = engineWith(
        {{"a", "Swirl", "LFFSwirlEffect"}, {"b", "Normal", "NormalEffect"}, {"c", "Puppy big", "PuppyZoomed"}},
        {{"1", "Warm", "Filter28", std::nullopt}});
    // A synchronous build with the same chooser, used as the expected result.
    EffectDisplayLists reference(engine, [](int) { return 2; });
    reference.buildDistortionList();
    reference.buildColourEffectList();

    QTemporaryDir data;
    auto cache = std::make_shared<const PreviewCache>(data.path(), "v1");
    EffectDisplayLists lists(engine, [](int) { return 2; });
    int batches = 0;
    LogCapture log;
    lists.buildInBackground(cache, [&] { ++batches; });
    // Logging and dropping happen before buildInBackground returns. Entries exist right away with
    // no previews and no selection yet, and exactly one background build counts as running.
    EXPECT_TRUE(log.contains("COUNT BEFORE: 3"));
    EXPECT_TRUE(log.contains("COUNT AFTER: 2"));
    ASSERT_EQ(lists.arrDistortion.size(), 2u);
    ASSERT_EQ(lists.arrEffect.size(), 1u);
    EXPECT_FALSE(lists.previewsComplete());
    EXPECT_FALSE(lists.arrEffect[0].effectedImage);
    EXPECT_FALSE(lists.arrDistortion[1].isSelected.has_value());
    EXPECT_EQ(EffectDisplayLists::backgroundBuildsRunning(), 1);

    // Once complete, the running count is back to 0 and at least one batch callback has fired.
    waitForPreviews(lists);
    ASSERT_TRUE(lists.previewsComplete());
    EXPECT_EQ(EffectDisplayLists::backgroundBuildsRunning(), 0);
    EXPECT_GE(batches, 1);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(lists.arrDistortion[i].filteredImage);
        EXPECT_EQ(test::maxChannelDifference(lists.arrDistortion[i].filteredImage->bitmap(),
                                             reference.arrDistortion[i].filteredImage->bitmap()),
                  0);
        EXPECT_EQ(lists.arrDistortion[i].isSelected, reference.arrDistortion[i].isSelected);
        EXPECT_EQ(bool(lists.arrDistortion[i].objEffectFilter), bool(reference.arrDistortion[i].objEffectFilter));
    }
    ASSERT_TRUE(lists.arrEffect[0].effectedImage);
    EXPECT_EQ(test::maxChannelDifference(lists.arrEffect[0].effectedImage->bitmap(),
                                         reference.arrEffect[0].effectedImage->bitmap()),
              0);

    // What is in the cache is taken as it is: a marked picture proves it.
    const EffectImage marked(test::solidImage(22, 30, Qt::magenta));
    cache->store("filter", 0, marked);
    EffectDisplayLists again(engine, [](int) { return 2; });
    // An empty batch callback is accepted.
    again.buildInBackground(cache, {});
    waitForPreviews(again);
    ASSERT_TRUE(again.arrEffect[0].effectedImage);
    EXPECT_EQ(test::maxChannelDifference(again.arrEffect[0].effectedImage->bitmap(), marked.bitmap()), 0);
    // Distortion 0 is taken from what the first build stored, and still matches the reference.
    EXPECT_EQ(test::maxChannelDifference(again.arrDistortion[0].filteredImage->bitmap(),
                                         reference.arrDistortion[0].filteredImage->bitmap()),
              0);
}

// Lists that go away mid-build stop their worker and hand nothing over.
TEST(EffectDisplayLists, BackgroundBuildStopsWithItsLists)
{
    const FilterEngine engine = engineWith({{"a", "Swirl", "LFFSwirlEffect"}, {"b", "Normal", "NormalEffect"}});
    int calls = 0;
    {
        // The lists are destroyed right after the build starts. Processing pending events
        // afterwards must not run the callback, and the running count must be 0.
        EffectDisplayLists lists(engine, [](int) { return 0; });
        lists.buildInBackground(nullptr, [&] { ++calls; });
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(EffectDisplayLists::backgroundBuildsRunning(), 0);
}

// A cache opened for a new version removes the previews of every other one.
TEST(PreviewCache, KeepsOneVersionAndKnowsNothingItWasNotGiven)
{
    QTemporaryDir data;
    const EffectImage preview(test::gradientImage(22, 30));
    PreviewCache old(data.path(), "old");
    old.store("distortion", 3, preview);
    ASSERT_TRUE(old.load("distortion", 3));
    // Both sides are converted to RGBA8888 first, since a loaded preview need not come back in the
    // format it was stored in.
    EXPECT_EQ(test::maxChannelDifference(old.load("distortion", 3)->bitmap().convertToFormat(QImage::Format_RGBA8888),
                                         preview.bitmap().convertToFormat(QImage::Format_RGBA8888)),
              0);
    // Each preview is keyed by both kind and index, so another index or another kind finds
    // nothing.
    EXPECT_FALSE(old.load("distortion", 4));
    EXPECT_FALSE(old.load("filter", 3));

    // Opening the same directory under version "new" removes the old version's path.
    PreviewCache current(data.path(), "new");
    EXPECT_FALSE(current.load("distortion", 3));
    EXPECT_FALSE(QFileInfo::exists(old.path()));
    EXPECT_FALSE(PreviewCache::currentKey().isEmpty());
}
