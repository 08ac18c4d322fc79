// The real window, drawn offscreen, driven by synthesized taps.
#include "app/screens/AlertVC.h"
#include "app/screens/CategoryVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/ListVC.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/PhotosVC.h"
#include "library/PhotoSaveController.h"
#include "tests/app/EndToEndFixture.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

// Drives the real app window offscreen through the fixture's taps and waits, with preferences, the
// photo library and the host shared through the fixture. The helper seeds saved photos before
// start() so the library screen finds them at launch. The tests cover the first-run flow into a
// style, grouping and deleting in the library, the pixels of a freshly stored result, and alert
// layout on two device profiles. Each waits with a time limit for the expected screen to reach the
// top of the navigation stack before acting on it.
class AppEndToEndTest : public EndToEndFixture {
protected:
    void store(qint64 id, const QString& category, const QString& name)
    {
        // Each seeded photo is a 60×80 solid image written through the library's files, and its
        // record points at the stored file name.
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
    // Tapping through onboarding must have recorded it in the preferences.
    EXPECT_EQ(preferences->boolValue("isOnBoardingScreenAppeared"), true);

    // The consent overlay comes a second after the main screen.
    tap(waitForName("btnAgree"));
    EXPECT_EQ(preferences->boolValue("isAgreeCloudPhotoProcessing"), true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return waitForName("consentOverlay", 0) == nullptr; }, 2000))
        << "the consent overlay closes once agreed to";

    auto* explore = top<ListMainVC>() ? top<ListMainVC>()->vc1() : nullptr;
    ASSERT_NE(explore, nullptr);
    // The featured name is read before the tap so the next screen's heading can be matched against
    // it.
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
    // Scrolling by 300 brings the row that holds the "Toon" style into view so its item can be
    // found.
    rows->setProperty("contentY", 300);
    auto* toon = waitFor([](QQuickItem* item) {
        return item->objectName() == "styleName" && item->property("text").toString() == "Toon";
    });
    tap(toon);
    ASSERT_TRUE(QTest::qWaitFor([&] { return top<PhotosVC>() != nullptr; }, 3000));
    EXPECT_EQ(top<PhotosVC>()->titleText(), "Toon");
    // Opening a style from a category row leaves exactly one category filter.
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
            // Two seeded categories give two groups, one arrow each.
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
                // A face cell counts only when its great-grandparent is the grid, which skips face
                // cells elsewhere; the "Cartoon" group holds one photo, so exactly one is
                // expected.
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
    // Only the "Cartoon" photo was deleted, so the "Disco" record is the one left.
    ASSERT_EQ(library->loadSavedPhotos().size(), 1);
    EXPECT_EQ(library->loadSavedPhotos().first().name, "Disco");
    QTest::qWait(500);
    // The emptied group is gone, so one arrow remains.
    EXPECT_EQ(visibleItems([](QQuickItem* item) { return item->objectName() == "rightArrowButton"; }).size(), 1);
}

// The stored picture is the picture alone at the device's scale, whatever is
// drawn over it when the half-second store comes.
TEST_F(AppEndToEndTest, FreshResultIsStoredAsThePictureAloneWhateverLiesOverIt)
{
    preferences->setBool("isOnBoardingScreenAppeared", true);
    preferences->setBool("isAgreeCloudPhotoProcessing", true);
    start();
    const QColor flat("#3C78B4");
    // Each case opens something over the picture before the store comes, so the stored file can be
    // checked for leftovers.
    const struct {
        const char* over;
        std::function<void(PhotoSaveVC&)> open;
    } cases[] = {
        {"the delete panel", [](PhotoSaveVC& save) { save.btnDelete(); }},
        {"the saved alert", [](PhotoSaveVC& save) { save.didFinishSaving({}); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.over);
        ASSERT_TRUE(QTest::qWaitFor([&] { return top<ListMainVC>() != nullptr; }, 3000));
        auto* save = new PhotoSaveVC(host->app());
        save->selectedImage = EffectImage(test::solidImage(600, 800, flat));
        // With this flag false, the screen treats the image as a fresh result and stores it.
        save->isFromListingPage = false;
        top<ListMainVC>()->navigationController()->pushViewController(save, false);
        c.open(*save);
        // photoModel gets a value once the picture has been stored.
        ASSERT_TRUE(QTest::qWaitFor([&] { return save->photoModel.has_value(); }, 5000));
        auto* view = waitForName("viewPhoto");
        ASSERT_NE(view, nullptr);

        // The record holds a file name relative to the documents folder.
        const QImage stored(library->files().documentsPath() + "/" + save->photoModel->image.value_or(QString()));
        ASSERT_FALSE(stored.isNull());
        // For example, a 300×400-point view must give a 900×1200-pixel file.
        EXPECT_EQ(stored.size(), (view->size() * 3).toSize()) << "the picture's own shape at the phone's scale";
        // The command line stores the same picture as the default phone, to
        // within the layout's rounding to whole points.
        EXPECT_EQ(view->parentItem()->size(), PhotoSaveController::phonePictureArea);
        const QSize phone = PhotoSaveController::snapshotPixelSize({600, 800}, PhotoSaveController::phonePictureArea,
                                                                   PhotoSaveController::phoneScale);
        // A tolerance of three pixels covers the layout rounding to whole points.
        EXPECT_NEAR(stored.width(), phone.width(), 3);
        EXPECT_NEAR(stored.height(), phone.height(), 3);
        // A difference of at most 4 per channel from the flat colour means nothing drawn over the
        // picture reached the file.
        EXPECT_LE(test::maxChannelDifference(
                      stored.convertToFormat(QImage::Format_RGB32),
                      test::solidImage(stored.width(), stored.height(), flat).convertToFormat(QImage::Format_RGB32)),
                  4)
            << "no band, border line, dimming or alert in the picture";
        // Going home puts the list screen back on top, which the next case waits for.
        save->btnHome();
    }
}

TEST_F(AppEndToEndTest, AlertsHoldTheirWholeMessageAboveTheDividerOnPhoneAndPad)
{
    preferences->setBool("isOnBoardingScreenAppeared", true);
    preferences->setBool("isAgreeCloudPhotoProcessing", true);
    for (const char* device : {"844", "pad"}) {
        SCOPED_TRACE(device);
        // start relaunches the app with each device profile in turn.
        start({}, *DeviceProfile::named(device));
        ASSERT_TRUE(QTest::qWaitFor([&] { return top<ListMainVC>() != nullptr; }, 3000));
        showAlert(host->app(), QStringLiteral("Save error"),
                  QStringLiteral("The folder /media/photos cannot be created: the disk is full or read-only, "
                                 "and nothing was written."),
                  QStringLiteral("OK"), {}, top<ListMainVC>());
        auto* message = waitForName("alertMessage");
        auto* button = waitForName("alertButton");
        ASSERT_TRUE(message && button);
        QTest::qWait(400); // the presentation settles
        const double messageBottom = message->mapToScene(QPointF(0, message->height())).y();
        const double dividerTop = button->mapToScene(QPointF(0, 0)).y() - 1;
        // The divider sits 1 point above the button, so with a button top at 300 the message must
        // end by 291 to keep the 8-point gap.
        EXPECT_LE(messageBottom + 8, dividerTop) << "the divider cuts through the message";
        auto* title = waitForName("alertTitle");
        ASSERT_NE(title, nullptr);
        // The title must start at least 8 points below the top of the button's parent.
        EXPECT_GE(title->mapToScene(QPointF(0, 0)).y(), button->parentItem()->mapToScene(QPointF(0, 0)).y() + 8)
            << "the title keeps its top margin";
    }
}
