// The main screen's tabs and consent, and the explore screen's lists and taps.
#include "tests/app/AppTestFixture.h"

#include "app/AppImageProvider.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/ListVC.h"
#include "app/screens/MyLibraryVC.h"
#include "app/screens/PhotosVC.h"

using namespace gurnbox;
using namespace gurnbox::testing;

using ExploreTest = AppFixture;

// The slide takes 0.3 seconds on the queue's clock. At 0.29 the explore screen is still current
// and at 0.30 the library is. The explore tap made during the first slide then starts a second
// slide at once, which ends another 0.3 seconds later.
TEST_F(ExploreTest, LibraryThenExploreDuringTheSlideRunsTheSecondSlideRightAfterTheFirst)
{
    launchPastOnboarding();
    auto* main = rootScreen<ListMainVC>();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->currentVC(), main->explore());
    EXPECT_EQ(main->vc2(), nullptr) << "the library is made on first use";

    // Each slideStarted signal appends its reverse flag, so the list keeps the order and direction
    // of every slide that began during the test.
    QList<bool> slides;
    QObject::connect(main, &ListMainVC::slideStarted,
                     [&](ParentViewController*, ParentViewController*, bool reverse) { slides << reverse; });
    main->tabBar()->didTapLibrary();
    ASSERT_NE(main->vc2(), nullptr);
    EXPECT_TRUE(main->isTransitioning());
    // A tap made while a slide runs is not started; it is held as the pending switch until the
    // running slide ends.
    main->tabBar()->didTapExplore();
    EXPECT_TRUE(main->hasPendingSwitch());

    queue.advance(0.29);
    EXPECT_EQ(main->currentVC(), main->explore()) << "still sliding";
    queue.advance(0.01);
    EXPECT_EQ(main->currentVC(), main->library());
    EXPECT_FALSE(main->hasPendingSwitch());
    EXPECT_TRUE(main->isTransitioning()) << "the pending slide starts at once";
    queue.advance(0.3);
    EXPECT_EQ(main->currentVC(), main->explore());
    EXPECT_FALSE(main->isTransitioning());
    // The slide to the library runs with reverse true and the slide back to explore with reverse
    // false; exactly two slides began.
    EXPECT_EQ(slides, (QList<bool>{true, false}));

    // Asking for the screen already shown does nothing.
    main->switchTab(main->explore(), false);
    EXPECT_FALSE(main->isTransitioning());
    EXPECT_EQ(slides.size(), 2);
}

// Three taps fall inside one slide. The explore request is overwritten by the later library
// request, so after two seconds, long past both possible slides, the library is the current
// screen.
TEST_F(ExploreTest, OnlyTheLastRequestDuringASlideIsKept)
{
    launchPastOnboarding();
    auto* main = rootScreen<ListMainVC>();
    main->tabBar()->didTapLibrary();
    main->tabBar()->didTapExplore();
    main->tabBar()->didTapLibrary();
    queue.advance(2);
    EXPECT_EQ(main->currentVC(), main->library()) << "explore was replaced by the later library request";
}

TEST_F(ExploreTest, ConsentOverlayAppearsAfterOneSecondUntilAgreedOnce)
{
    // Setting the onboarding flag before launch makes the main screen the root without going
    // through onboarding.
    preferences->setBool("isOnBoardingScreenAppeared", true);
    app->didFinishLaunching();
    auto* main = rootScreen<ListMainVC>();
    // The overlay is still hidden at 0.99 seconds and appears at exactly one second after launch.
    queue.advance(0.99);
    EXPECT_FALSE(main->consentVisible());
    queue.advance(0.01);
    EXPECT_TRUE(main->consentVisible());

    main->btnAgree();
    EXPECT_FALSE(main->consentVisible());
    // A new PreferencesStore is read from the same file, so the check proves the agreement was
    // written to disk and not only held in memory.
    EXPECT_EQ(PreferencesStore(preferences->filePath()).boolValue("isAgreeCloudPhotoProcessing"), true);

    // After a fresh root screen and five more seconds, the stored agreement keeps the overlay from
    // appearing again.
    app->resetRootScreen();
    queue.advance(5);
    EXPECT_FALSE(rootScreen<ListMainVC>()->consentVisible());
}

TEST_F(ExploreTest, TabBarBackdropSitsHigherOnPhonesWithANotch)
{
    // A new ListMainVC is built after each profile change, so tabBarBottom reads the profile set
    // just before it: 40 for "812" and 20 for "736".
    DeviceValues::setProfile(*DeviceProfile::named("812"));
    EXPECT_EQ(ListMainVC(*app).tabBarBottom(), 40);
    DeviceValues::setProfile(*DeviceProfile::named("736"));
    EXPECT_EQ(ListMainVC(*app).tabBarBottom(), 20);
}

// The first category becomes the single featured entry and does not come back among the four rows,
// which run from "Gurn Funny" to "Gurn Effects". Three top styles give the page indicator three
// pages.
TEST_F(ExploreTest, FirstCategoryIsFeaturedAndNotRepeatedAsARow)
{
    launchPastOnboarding();
    auto* explore = rootScreen<ListMainVC>()->vc1();
    ASSERT_NE(explore, nullptr);
    ASSERT_EQ(explore->arrFeatured.size(), 1u);
    EXPECT_EQ(explore->arrFeatured.front()->categoryName, "Featured");
    ASSERT_EQ(explore->arrAllData.size(), 4u);
    EXPECT_EQ(explore->arrAllData.front()->categoryName, "Gurn Funny");
    EXPECT_EQ(explore->arrAllData.back()->categoryName, "Gurn Effects");
    EXPECT_EQ(explore->arrTopCategories.size(), 3u);
    EXPECT_EQ(explore->pageIndicator()->numberOfPages(), 3);
}

TEST_F(ExploreTest, StylePicturesComeFromLaunchPreviewsForLocalStylesAndAssetsOtherwise)
{
    launchPastOnboarding();
    auto* explore = rootScreen<ListMainVC>()->vc1();
    // rows() is a list of maps. Each row's "items" holds maps whose "image" is a URL string, and
    // that string is empty when no picture is found.
    const auto rows = explore->rows();
    const auto funny = rows[0].toMap()["items"].toList();
    // "Big Mouth" has no exact record (the record is "Bigmouth"): no picture.
    EXPECT_EQ(funny[0].toMap()["image"].toString(), "");
    // Preview URLs carry the count of preview batches handed over so far, so
    // a list rebuilt after a batch asks for the new pictures; the provider
    // reads the name without it.
    const QString pinch = funny[1].toMap()["image"].toString();
    EXPECT_TRUE(pinch.startsWith("image://gurnbox/distortion/Pinch?r=")) << pinch.toStdString();
    // previewsArrived raises the batch count, so the URL built for the same style afterwards is
    // different.
    AppImageProvider::previewsArrived();
    EXPECT_NE(AppImageProvider::distortionUrl("Pinch"), pinch);
    const AppImageProvider provider(*app);
    EXPECT_EQ(provider.imageFor(pinch.mid(QString("image://gurnbox/").size())).size(), QSize(8, 8));
    EXPECT_EQ(rows[1].toMap()["items"].toList()[0].toMap()["image"].toString(), "image://gurnbox/asset/Toon");
    EXPECT_TRUE(rows[2].toMap()["items"].toList().isEmpty()) << "an empty category shows an empty strip";
    // Thumbnails match colour filters exactly: "sepia" is not "Sepia".
    EXPECT_EQ(rows[3].toMap()["items"].toList()[0].toMap()["image"].toString(), "");
    // Featured pictures come from assets whose names start with an underscore.
    EXPECT_TRUE(explore->featured()[0].toMap()["image"].toString().startsWith("image://gurnbox/asset/_"));
}

TEST_F(ExploreTest, TappingAStyleOpensThePhotoSourceWithItsRecordAndList)
{
    launchPastOnboarding();
    auto* explore = rootScreen<ListMainVC>()->vc1();
    // Each case names a strip cell and the distortion and colour filter records the opened photo
    // source must carry; an empty string means that record is absent.
    const struct {
        int row;
        int item;
        QString style;
        QString distortion;
        QString colourFilter;
    } cases[] = {
        {0, 0, "Big Mouth", "Bigmouth", ""}, // applying uses the "Bigmouth" record
        {0, 1, "Pinch", "Pinch", ""},
        {1, 0, "Toon", "", ""},
        {3, 0, "sepia", "", "Sepia"}, // applying ignores case
    };
    for (const auto& c : cases) {
        // The haptic count is read before each case, so every open must add exactly one tap.
        const int taps = app->haptics().taps();
        explore->openRowItem(c.row, c.item);
        auto* opened = qobject_cast<PhotosVC*>(rootStack()->topViewController());
        ASSERT_NE(opened, nullptr) << c.style.toStdString();
        EXPECT_EQ(opened->titleText(), c.style);
        EXPECT_EQ(opened->selectedEffect->name, c.style);
        // The photo source is handed the whole row's styles, not only the tapped one.
        EXPECT_EQ(opened->allCategoryFilters, explore->arrAllData[size_t(c.row)]->arrAffirmations);
        EXPECT_EQ(opened->distortion ? opened->distortion->name : "", c.distortion);
        EXPECT_EQ(opened->photoEffect ? opened->photoEffect->name : "", c.colourFilter);
        EXPECT_EQ(app->haptics().taps(), taps + 1);
        // Popping without animation brings explore back on top for the next case.
        rootStack()->popViewController(false);
    }
}

TEST_F(ExploreTest, FeaturedStyleOpensWithTheShuffledFeaturedList)
{
    launchPastOnboarding();
    auto* explore = rootScreen<ListMainVC>()->vc1();
    explore->openFeatured(2);
    auto* opened = qobject_cast<PhotosVC*>(rootStack()->topViewController());
    ASSERT_NE(opened, nullptr);
    // The featured index picks from arrTopCategories, and that same list is handed over whole as
    // the photo source's filters.
    EXPECT_EQ(opened->selectedEffect, explore->arrTopCategories[2]);
    EXPECT_EQ(opened->allCategoryFilters, explore->arrTopCategories);
}

TEST_F(ExploreTest, PageIndicatorFollowsTheItemUnderTheVisibleCentre)
{
    launchPastOnboarding();
    auto* explore = rootScreen<ListMainVC>()->vc1();
    // Offsets are given as multiples of 332 points at a visible width of 390. Moving from 1.49 to
    // 1.51 multiples turns the indicator from page 1 to page 2, and nine multiples, beyond the
    // last item, still gives page 2.
    const double width = 390;
    explore->carouselScrolled(0, width);
    EXPECT_EQ(explore->pageIndicator()->currentPage(), 0);
    explore->carouselScrolled(332 * 1.49, width);
    EXPECT_EQ(explore->pageIndicator()->currentPage(), 1);
    explore->carouselScrolled(332 * 1.51, width);
    EXPECT_EQ(explore->pageIndicator()->currentPage(), 2);
    explore->carouselScrolled(332 * 9, width);
    EXPECT_EQ(explore->pageIndicator()->currentPage(), 2) << "clamped to the last page";
}

TEST_F(ExploreTest, UpdateHomeReloadsTheRowsOnTheNextTurnOfTheQueue)
{
    launchPastOnboarding();
    auto* explore = rootScreen<ListMainVC>()->vc1();
    const int before = explore->reloadCount();
    // Posting the notification reloads nothing by itself; queue.advance(0) runs the deferred
    // reload, exactly one per post.
    notifications.post("UpdateHome");
    EXPECT_EQ(explore->reloadCount(), before);
    queue.advance(0);
    EXPECT_EQ(explore->reloadCount(), before + 1);
}

TEST_F(ExploreTest, AnEmptyCatalogueShowsAnEmptyExploreScreen)
{
    // An empty JSON object leaves the catalogue with no categories at all.
    app->styleCatalog().loadFromJson("{}");
    ListVC explore(*app);
    explore.loadViewIfNeeded();
    EXPECT_TRUE(explore.featured().isEmpty());
    EXPECT_TRUE(explore.rows().isEmpty());
    // Opening featured index 0 and row 0 item 0 on empty lists has no expectation; the test only
    // requires these calls to return.
    explore.openFeatured(0);
    explore.openRowItem(0, 0);
}
