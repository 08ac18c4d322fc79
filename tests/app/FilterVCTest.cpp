// The result carousel: its cache, centring, local styles, the original
// photo, leaving, saving and "Follow faces".
#include "app/screens/PhotoSaveVC.h"
#include "faces/FaceFinder.h"
#include "faces/FittedDistortion.h"
#include "platform/PreferenceKeys.h"
#include "tests/app/MainFlowFixture.h"
#include "tests/support/TestImages.h"
#include "widgets/CentringCarouselLayout.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

// Every test here starts on the main flow with onboarding already passed.
class FilterVCTest : public MainFlowFixture {
protected:
    void SetUp() override
    {
        MainFlowFixture::SetUp();
        launchPastOnboarding();
    }
    // Returns false when a holds no image. Otherwise it compares both bitmaps after converting
    // them to ARGB32, so a difference in pixel format alone never makes two pictures unequal.
    static bool samePixels(const std::optional<EffectImage>& a, const EffectImage& b)
    {
        return a &&
               a->bitmap().convertToFormat(QImage::Format_ARGB32) == b.bitmap().convertToFormat(QImage::Format_ARGB32);
    }
};

} // namespace

// The key is the name of the category holding a style with exactly that name, an underscore, then
// the name. With no such category the part before the underscore is empty, as "toon" and "Nowhere"
// show.
TEST_F(FilterVCTest, CacheKeysAreCategoryUnderscoreName)
{
    FilterVC carousel(*app);
    const struct {
        QString name;
        QString key;
    } cases[] = {
        {"Toon", "Cartoon_Toon"},
        {"Neon Portrait", "Featured_Neon Portrait"},
        {"toon", "_toon"}, // names match exactly
        {"Nowhere", "_Nowhere"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(carousel.cacheKeyForStyle(CategoryItem(c.name, "")), c.key) << c.name.toStdString();
}

TEST_F(FilterVCTest, OpeningCachesThePictureAndCentresItsStyle)
{
    LogCapture log;
    // The carousel opens on "Comic Hero" with a 10 by 10 photo, and that picture is cached at once
    // under Featured_Comic Hero.
    auto* carousel = openCarousel("Comic Hero", testPhoto(10, 10));
    EXPECT_TRUE(log.contains("✅ Cached generated image for key: Featured_Comic Hero"));
    // The opening style's index, 2 here, is set at 0.8 seconds; before that it reads 0. The cell
    // counts as centred only 0.3 seconds after the index changes, so centredIndex reads -1 in
    // between.
    queue.advance(0.79);
    EXPECT_EQ(carousel->currentIndex, 0);
    queue.advance(0.02);
    EXPECT_EQ(carousel->currentIndex, 2);
    EXPECT_TRUE(log.contains("CURRENT INDEX IS: 2"));
    EXPECT_EQ(carousel->filterName(), "Comic Hero");
    EXPECT_EQ(carousel->centredIndex(), -1);
    queue.advance(0.3);
    EXPECT_EQ(carousel->centredIndex(), 2);

    // Applying the style it opened with asks nobody.
    carousel->btnApplyFilter();
    EXPECT_TRUE(log.contains("✅ Using in-memory image for Featured_Comic Hero"));
    // No AI edit is asked for and no loading screen is pushed; the carousel stays on top.
    EXPECT_TRUE(ai.edits.empty());
    EXPECT_EQ(top<FilterVC>(), carousel);
}

TEST_F(FilterVCTest, AnAiStyleIsMadeOnceThenComesFromMemory)
{
    LogCapture log;
    auto* carousel = openCarousel("Neon Portrait", testPhoto(10, 10));
    // By 1.2 seconds the opening centring is done. Tapping cell 1 selects Oil Painting, which is
    // centred within the next 0.3 seconds.
    queue.advance(1.2);
    carousel->tapCell(1);
    queue.advance(0.3);
    carousel->btnApplyFilter();
    // A style that has no picture in memory pushes a loading screen.
    auto* loading = top<LoadingVC>();
    ASSERT_NE(loading, nullptr);
    // A second press within the second opens nothing more.
    rootStack()->popViewController(false);
    carousel->btnApplyFilter();
    EXPECT_EQ(rootStack()->viewControllers().size(), 2);
    // A full second after the first press the button works again and pushes a new loading screen;
    // the edit request is sent half a second later.
    queue.advance(1.0);
    carousel->btnApplyFilter();
    loading = top<LoadingVC>();
    ASSERT_NE(loading, nullptr);
    queue.advance(0.5);
    ASSERT_FALSE(ai.edits.empty());
    // Answering the latest edit with a 12 by 12 picture completes it. A second later the loading
    // screen is gone and the carousel is back on top.
    ai.answer(ai.edits.size() - 1, testPhoto(12, 12));
    queue.advance(1);
    ASSERT_EQ(top<FilterVC>(), carousel);

    // The number of edits is taken before the second apply, so an unchanged count proves the
    // cached picture was used.
    const size_t asked = ai.edits.size();
    carousel->btnApplyFilter();
    EXPECT_TRUE(log.contains("✅ Using in-memory image for Featured_Oil Painting"));
    EXPECT_EQ(ai.edits.size(), asked);
    // A 12 by 12 picture shows that the displayed image is the AI answer and not the 10 by 10
    // photo.
    EXPECT_EQ(carousel->effectedPhoto->pixelSize(), QSize(12, 12));
}

TEST_F(FilterVCTest, BigMouthAppliesTheBigmouthDistortionWithoutBlockingTheWindow)
{
    const EffectImage photo = testPhoto();
    // originalPhoto is the same photo the distortion is applied to, so the later direct comparison
    // works on identical input.
    auto* carousel = openCarousel("Pinch", photo);
    carousel->originalPhoto = photo;
    queue.advance(1.2);
    // Cell 0 of this list is Big Mouth, which the assert below confirms before applying.
    carousel->tapCell(0);
    queue.advance(0.3);
    ASSERT_EQ(carousel->selectedEffect->name, "Big Mouth");
    carousel->btnApplyFilter();
    EXPECT_TRUE(carousel->busy()) << "the work runs off the main thread";
    carousel->btnApplyFilter(); // ignored while busy: results keep their order
    // waitUntil returns false if the background work does not end in time, which fails the test
    // instead of hanging it.
    ASSERT_TRUE(waitUntil([&] { return !carousel->busy(); }));
    ASSERT_TRUE(carousel->effectedPhoto);
    EXPECT_EQ(carousel->effectedPhoto->pixelSize(), photo.pixelSize());
    EXPECT_FALSE(samePixels(carousel->effectedPhoto, photo)) << "the mouth was distorted";
    EXPECT_FALSE(carousel->generatedImages.contains("Gurn Funny_Big Mouth")) << "local styles are not cached";
    EXPECT_EQ(carousel->titleText(), "Big Mouth") << "the title names the style shown";

    // The same from the effect engine directly: identical pixels.
    const auto records = app->distortionRecords();
    // distortionToApply resolves "Big Mouth" to its record, and makeDistortionEntry draws it on
    // the same photo. The carousel's result must match its filteredImage pixel for pixel.
    const auto direct = app->displayLists()->makeDistortionEntry(*distortionToApply(records, "Big Mouth"), photo);
    EXPECT_TRUE(samePixels(direct.filteredImage, carousel->effectedPhoto.value()));
}

TEST_F(FilterVCTest, ACentredStripPicksTheNearestCellAndTiesGoToTheFirst)
{
    // Items 72 points wide and 16 apart give a step of 88 between centring offsets, so 44 past an
    // offset is exactly halfway to the next item. That tie at 1 + 44 goes to 1, 2 + 30 stays on 2,
    // 2 + 50 passes the halfway point and gives 3, and -1000 lies before every item and gives -1.
    CentringCarouselLayout layout; // 72-point items, 16 apart
    const struct {
        double offset;
        int nearest;
    } cases[] = {
        {layout.centringOffset(0, 390), 0},      {layout.centringOffset(2, 390) + 30, 2},
        {layout.centringOffset(2, 390) + 50, 3}, {layout.centringOffset(1, 390) + 44, 1}, // exactly between 1 and 2
        {layout.centringOffset(2, 390) + 44, 2}, {-1000, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(layout.nearestItem(c.offset, 390, 3 + 1), c.nearest) << c.offset;

    LogCapture log;
    auto* carousel = openCarousel("Neon Portrait", testPhoto(10, 10));
    queue.advance(1.2);
    const int taps = app->haptics().taps();
    // carouselMoved records the offset. centreNearestCell snaps to item 1 at once with one haptic
    // tap, while the selection only follows 0.25 seconds later.
    carousel->carouselMoved(layout.centringOffset(1, 390) + 44, 390);
    carousel->centreNearestCell();
    EXPECT_EQ(app->haptics().taps(), taps + 1);
    EXPECT_EQ(carousel->contentOffset(), layout.centringOffset(1, 390));
    queue.advance(0.24);
    EXPECT_EQ(carousel->selectedEffect->name, "Neon Portrait");
    queue.advance(0.02);
    EXPECT_EQ(carousel->currentIndex, 1);
    EXPECT_EQ(carousel->selectedEffect->name, "Oil Painting");
    EXPECT_EQ(carousel->centredIndex(), 1);
    EXPECT_TRUE(log.contains("✅ Centered on index 1"));
    EXPECT_TRUE(log.contains("SELECTED FILTER IS: Oil Painting"));
    // The separator line appears twice in the log captured since this test began.
    EXPECT_EQ(log.lines().count("-=-=-=-=-=-===-=-===-=-=-=-=-=-=-=-=-=-=-"), 2);
}

TEST_F(FilterVCTest, TheOriginalShowsForASecondOnTapAndWhileHeld)
{
    auto* carousel = openCarousel("Toon", testPhoto(10, 10));
    // The styled picture's URL is kept so the tests can check it returns after the original has
    // been shown.
    const QString styled = carousel->imageUrl();
    carousel->viewOriginalTapped();
    EXPECT_NE(carousel->imageUrl(), styled);
    // After a tap the original is still shown at 0.99 seconds, and the styled URL is back by 1.01
    // seconds.
    queue.advance(0.99);
    EXPECT_TRUE(carousel->showingOriginal());
    queue.advance(0.02);
    EXPECT_EQ(carousel->imageUrl(), styled);

    // While pressed, the original stays for as long as it is held, five seconds here, and release
    // brings the styled picture back at once without a delay.
    carousel->viewOriginalPressed(true);
    queue.advance(5);
    EXPECT_TRUE(carousel->showingOriginal());
    carousel->viewOriginalPressed(false);
    EXPECT_EQ(carousel->imageUrl(), styled);
}

TEST_F(FilterVCTest, LeavingAsksThenGoesBackToThePhotoSource)
{
    // The photo source is pushed first so the carousel sits directly above it.
    auto* source = openPhotoSource("Toon");
    auto* carousel = openCarousel("Toon", testPhoto(10, 10));
    carousel->btnBack();
    EXPECT_TRUE(carousel->backAlertVisible());
    EXPECT_EQ(carousel->backAlertText(), "Changes will not be saved. Do you want to continue?");
    carousel->backAlertCancel();
    EXPECT_FALSE(carousel->backAlertVisible());
    EXPECT_EQ(top<FilterVC>(), carousel);
    carousel->btnBack();
    carousel->backAlertOk();
    // OK leaves the carousel and shows the photo source on top again.
    EXPECT_EQ(rootStack()->topViewController(), source);

    // Without a photo source in the stack nothing happens.
    rootStack()->popToRootViewController(false);
    auto* alone = openCarousel("Toon", testPhoto(10, 10));
    // With only the root below, OK leaves the carousel on top.
    alone->backAlertOk();
    EXPECT_EQ(top<FilterVC>(), alone);
}

TEST_F(FilterVCTest, SaveHandsTheShownPictureToTheSaveScreen)
{
    auto* carousel = openCarousel("Toon", testPhoto(14, 14));
    // Save pushes PhotoSaveVC with the shown 14 by 14 picture and the Toon item, and
    // isFromListingPage is false.
    carousel->btnSave();
    auto* save = top<PhotoSaveVC>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->selectedImage->pixelSize(), QSize(14, 14));
    EXPECT_EQ(save->selectedEffect, item("Toon"));
    EXPECT_FALSE(save->isFromListingPage);
}

TEST_F(FilterVCTest, TheTitleAndTheSavedRecordNameTheStyleWhosePictureIsShown)
{
    auto* carousel = openCarousel("Neon Portrait", testPhoto(10, 10));
    EXPECT_EQ(carousel->titleText(), "Neon Portrait");
    queue.advance(1.2);
    carousel->tapCell(1);
    queue.advance(0.3);
    carousel->btnApplyFilter();
    // Half a second after apply, exactly one edit request has been sent.
    queue.advance(0.5);
    ASSERT_EQ(ai.edits.size(), 1u);
    ai.answer(0, testPhoto(12, 12));
    queue.advance(1);
    ASSERT_EQ(top<FilterVC>(), carousel);
    // Once the answer is shown, the title follows the applied picture rather than the style the
    // carousel opened with.
    EXPECT_EQ(carousel->titleText(), "Oil Painting");

    // Centred but not applied: the picture is still the oil painting.
    carousel->tapCell(2);
    queue.advance(0.3);
    ASSERT_EQ(carousel->selectedEffect->name, "Comic Hero");
    EXPECT_EQ(carousel->titleText(), "Oil Painting");
    // Saving stores the style whose picture is shown, Oil Painting with the prompt "oil", and not
    // the centred Comic Hero.
    carousel->btnSave();
    ASSERT_NE(top<PhotoSaveVC>(), nullptr);
    queue.advance(0.5);
    // Half a second after the save screen opens, exactly one saved record exists.
    const auto photos = library->loadSavedPhotos();
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].name, "Oil Painting");
    EXPECT_EQ(photos[0].gptPrompt, "oil");
}

TEST_F(FilterVCTest, FollowFacesFitsTheDistortionToTheFaceAndTheSwitchRedrawsItAsBefore)
{
    // The face model must load; when it does not, its error text is printed with the failure.
    ASSERT_TRUE(faces::loadFaceModel()) << faces::loadFaceModel().error().toStdString();
    const QImage canvas = test::faceOffTheMiddle();
    const EffectImage photo(canvas);
    const auto records = app->distortionRecords();
    const Distortion record = *distortionToApply(records, "Big Mouth");
    const EffectDisplayLists& lists = *app->displayLists();
    // fixed is the distortion drawn without fitting, and fitted is the same record applied to the
    // single face found. The assertion below requires the two to differ, so the later checks can
    // tell which one the carousel shows.
    const auto fixed = lists.makeDistortionEntry(record, photo).filteredImage;
    const auto found = faces::findFaces(canvas);
    ASSERT_TRUE(found && found->size() == 1u);
    const auto fitted = faces::applyToFaces(lists, record, photo, *found);
    ASSERT_TRUE(fixed && fitted);
    ASSERT_FALSE(samePixels(fixed, *fitted));

    auto* carousel = openCarousel("Big Mouth", photo);
    carousel->originalPhoto = photo;
    // Setting distortion directly gives the carousel the Big Mouth record without a tap in the
    // strip.
    carousel->distortion = record;
    queue.advance(1.2);
    EXPECT_TRUE(carousel->followFacesShown());
    EXPECT_TRUE(carousel->followFaces()) << "on by default";
    // With the switch on, applying runs in the background and its result must equal the
    // face-fitted picture.
    carousel->btnApplyFilter();
    ASSERT_TRUE(waitUntil([&] { return !carousel->busy(); }));
    EXPECT_TRUE(samePixels(carousel->effectedPhoto, *fitted));

    // Off: remembered, and the picture shown (and saved) is today's again.
    carousel->btnToggleFollowFaces();
    EXPECT_FALSE(carousel->followFaces());
    EXPECT_EQ(preferences->boolValue(preference::followFaces.name), false);
    // Turning the switch off stores false and starts a redraw in the background; busy stays true
    // until that redraw ends.
    EXPECT_TRUE(carousel->busy());
    ASSERT_TRUE(waitUntil([&] { return !carousel->busy(); }));
    EXPECT_TRUE(samePixels(carousel->effectedPhoto, *fixed));
    // Turning it back on redraws the fitted picture again.
    carousel->btnToggleFollowFaces();
    ASSERT_TRUE(waitUntil([&] { return !carousel->busy(); }));
    EXPECT_TRUE(samePixels(carousel->effectedPhoto, *fitted));
}
