// The real window, drawn offscreen, driven by synthesized taps.
#include "app/screens/CategoryVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/ListVC.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/PhotosVC.h"
#include "tests/app/EndToEndFixture.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

class AppEndToEndTest : public EndToEndFixture {
protected:
    void store(qint64 id, const QString& category, const QString& name)
    {
        QImage image(60, 80, QImage::Format_ARGB32);
        image.fill(QColor("#AA5533"));
        PhotoModel record;
        record.id = id;
        record.category = category;
        record.name = name;
        record.image = library->files().saveImageFile(EffectImage(image), name);
        library->addSavedPhoto(record);
    }
};

} // namespace

TEST_F(AppEndToEndTest, FirstLaunchOnboardingThenExploreThenAStyle)
{
    start();
    tap(waitForName("btnNext"));
    EXPECT_EQ(preferences->boolValue("isOnBoardingScreenAppeared"), true);

    // The consent overlay comes a second after the main screen.
    tap(waitForName("btnAgree"));
    EXPECT_EQ(preferences->boolValue("isAgreeCloudPhotoProcessing"), true);
    QTest::qWaitFor([&] { return waitForName("consentOverlay") == nullptr; }, 2000);

    auto* explore = top<ListMainVC>() ? top<ListMainVC>()->vc1() : nullptr;
    ASSERT_NE(explore, nullptr);
    const QString featured = explore->arrTopCategories.front()->name;
    tap(waitForName("btnTryNow"));
    auto* heading = waitFor([&](QQuickItem* item) {
        return item->objectName() == "lblTitle" && item->property("text").toString() == featured;
    });
    ASSERT_NE(heading, nullptr) << "the chosen style is named";

    QTest::qWait(600); // the push slide settles
    tap(waitForName("btnBack"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return top<ListMainVC>() != nullptr; }, 3000));

    // A style of a category row, scrolled into view.
    auto* rows = waitForName("tblCategories");
    ASSERT_NE(rows, nullptr);
    rows->setProperty("contentY", 300);
    auto* toon = waitFor([](QQuickItem* item) {
        return item->objectName() == "styleName" && item->property("text").toString() == "Toon";
    });
    tap(toon);
    ASSERT_TRUE(QTest::qWaitFor([&] { return top<PhotosVC>() != nullptr; }, 3000));
    EXPECT_EQ(top<PhotosVC>()->titleText(), "Toon");
    EXPECT_EQ(top<PhotosVC>()->allCategoryFilters.size(), 1u);
}

TEST_F(AppEndToEndTest, LibraryTabGroupGridSaveScreenAndDelete)
{
    preferences->setBool("isOnBoardingScreenAppeared", true);
    preferences->setBool("isAgreeCloudPhotoProcessing", true);
    store(1000, "Retro", "Disco");
    store(1001, "Cartoon", "Toon");
    start();

    tap(waitForName("libraryButton"));
    ASSERT_NE(waitForName("tblFaces"), nullptr);
    // Newest group first: "Cartoon" on row 0; its arrow opens the grid.
    QList<QQuickItem*> arrows;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            arrows = visibleItems([](QQuickItem* item) { return item->objectName() == "rightArrowButton"; });
            return arrows.size() == 2;
        },
        3000));
    ASSERT_EQ(arrows.size(), 2);
    tap(arrows.first());
    ASSERT_TRUE(QTest::qWaitFor([&] { return top<CategoryVC>() != nullptr; }, 3000));
    EXPECT_EQ(top<CategoryVC>()->headerTitle(), "Cartoon");

    QQuickItem* cell = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto cells = visibleItems([](QQuickItem* item) {
                return item->objectName() == "faceCell" && item->parentItem() && item->parentItem()->parentItem() &&
                       item->parentItem()->parentItem()->parentItem() &&
                       item->parentItem()->parentItem()->parentItem()->objectName() == "collFaces";
            });
            cell = cells.size() == 1 ? cells.first() : nullptr;
            return cell != nullptr;
        },
        3000));
    QTest::qWait(600);
    tap(cell);
    ASSERT_TRUE(QTest::qWaitFor([&] { return top<PhotoSaveVC>() != nullptr; }, 3000));
    EXPECT_TRUE(top<PhotoSaveVC>()->isFromListingPage);

    QTest::qWait(600);
    tap(waitForName("btnDelete"));
    tap(waitForName("btnDeleteConfirm"));
    // The save screen and the emptied grid both leave after a second.
    ASSERT_TRUE(QTest::qWaitFor([&] { return top<ListMainVC>() != nullptr; }, 4000));
    ASSERT_EQ(library->loadSavedPhotos().size(), 1);
    EXPECT_EQ(library->loadSavedPhotos().first().name, "Disco");
    QTest::qWait(500);
    EXPECT_EQ(visibleItems([](QQuickItem* item) { return item->objectName() == "rightArrowButton"; }).size(), 1);
}
