#include <gtest/gtest.h>

#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;

namespace {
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
    const FilterEngine engine = engineWith({{"a", "Puppy big", "PuppyZoomed"},
                                            {"b", "Normal", "NormalEffect"},
                                            {"c", "Mystery", "NoSuchClass"},
                                            {"d", "Bulge big", "BulgeZoomed"},
                                            {"e", "Normal again", "NormalEffect"}});
    EffectDisplayLists lists(engine, [](int) { return 0; });
    LogCapture log;
    lists.buildDistortionList();

    EXPECT_TRUE(log.contains("COUNT BEFORE: 5"));
    EXPECT_TRUE(log.contains("COUNT AFTER: 3"));
    ASSERT_EQ(lists.arrDistortion.size(), 3u);
    EXPECT_EQ(lists.arrDistortion[0].distortion->name, "Normal");
    EXPECT_EQ(lists.arrDistortion[1].distortion->name, "Mystery");
    EXPECT_EQ(lists.arrDistortion[2].distortion->name, "Normal again");

    EXPECT_EQ(lists.arrDistortion[0].isSelected, true);
    EXPECT_EQ(lists.arrDistortion[1].isSelected, false);
    EXPECT_TRUE(lists.arrDistortion[0].objEffectFilter);
    EXPECT_FALSE(lists.arrDistortion[1].objEffectFilter);

    // An unknown class keeps the raw sample face as its preview.
    const auto face = Resources::image("Face1");
    ASSERT_TRUE(face);
    ASSERT_TRUE(lists.arrDistortion[1].filteredImage);
    EXPECT_EQ(test::maxChannelDifference(lists.arrDistortion[1].filteredImage->bitmap(), face->bitmap()), 0);
    ASSERT_TRUE(lists.arrDistortion[0].filteredImage);
    EXPECT_EQ(lists.arrDistortion[0].filteredImage->pixelSize(), face->pixelSize());
}

TEST(EffectDisplayLists, ColourListKeepsEntriesWithoutPreviewAndAppliesByNameIgnoringCase)
{
    const FilterEngine engine = engineWith({}, {{"1", "Plain", "NormalEffect", std::nullopt},
                                                {"2", "Broken", "NoSuchClass", std::nullopt}});
    EffectDisplayLists lists(engine, [](int n) { return n - 1; });
    lists.buildColourEffectList();
    ASSERT_EQ(lists.arrEffect.size(), 2u);
    EXPECT_EQ(lists.arrEffect[0].isSelected, false);
    EXPECT_TRUE(lists.arrEffect[0].effectedImage);
    EXPECT_FALSE(lists.arrEffect[1].effectedImage);

    const EffectImage photo(test::gradientImage(50, 40));
    const FilterWrapper asked{"9", "PLAIN", "Whatever", std::nullopt};
    auto applied = lists.applyColourEffectByName(asked, photo);
    ASSERT_TRUE(applied);
    EXPECT_FALSE(applied->isSelected.has_value());
    EXPECT_EQ(applied->effect->name, "PLAIN"); // the record asked for, applied through the matched entry
    ASSERT_TRUE(applied->effectedImage);
    EXPECT_EQ(test::maxChannelDifference(applied->effectedImage->bitmap(), photo.bitmap()), 0);
    EXPECT_FALSE(lists.applyColourEffectByName({"0", "Missing", "NormalEffect", std::nullopt}, photo));
}

TEST(EffectDisplayLists, MakeDistortionEntryFallsBackToThePicture)
{
    const FilterEngine engine;
    EffectDisplayLists lists(engine);
    const EffectImage photo(test::gradientImage(30, 20));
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
