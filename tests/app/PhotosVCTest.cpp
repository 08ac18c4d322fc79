// The photo source: access to the library folder, the grid, and where a
// photo goes, when, for every source and kind of category.
#include <QFile>

#include "app/PictureDrop.h"
#include "app/screens/AlertVC.h"
#include "app/screens/CameraScreenFactory.h"
#include "tests/app/MainFlowFixture.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

// Categories as records may name them: "Gurn Effects" and "Gurn Funny"
// spelled otherwise, and a style name in two categories.
void useCategories(StyleCatalog& catalog, const std::vector<std::pair<QString, QStringList>>& categories)
{
    // Clearing first leaves the catalog holding only the given categories, in the given order. The
    // order matters because the routing test expects a style listed in two categories to follow
    // the first one.
    catalog.arrAllAffirmations.clear();
    for (const auto& [name, items] : categories) {
        // Each category gets a fresh model. Each item's prompt is "prompt of " plus its name, so
        // "Pinch" carries "prompt of Pinch".
        auto category = std::make_shared<CategoryDataModel>();
        category->categoryName = name;
        for (const QString& item : items)
            category->arrAffirmations.push_back(std::make_shared<CategoryItem>(item, "prompt of " + item));
        catalog.arrAllAffirmations.push_back(category);
    }
}

class PhotosVCTest : public MainFlowFixture {
protected:
    void SetUp() override
    {
        MainFlowFixture::SetUp();
        // Every test here starts past onboarding, so it can open a photo source straight away.
        launchPastOnboarding();
    }
    void addPhoto(const QString& name, int width = 300, int height = 400)
    {
        // Writes a test picture of the given size into the Photos folder under dir. An ASSERT
        // inside a void helper ends only this helper, not the calling test.
        ASSERT_TRUE(testPhoto(width, height).bitmap().save(dir.filePath("Photos/" + name)));
    }
    // The next screen once the hand-off has run (real time for the
    // background filtering).
    template <class T>
    T* waitForScreen()
    {
        // Polls until a screen of type T is on top or the 20000 timeout runs out. The result can
        // still be null, so callers follow it with ASSERT_NE.
        waitUntil([&] { return top<T>() != nullptr; }, 20000);
        return top<T>();
    }
};

} // namespace

TEST_F(PhotosVCTest, AMissingFolderShowsThePanelUntilAReadableOneIsChosen)
{
    // The library points at a folder that does not exist, so the source opens with the permission
    // panel showing and no photos.
    qputenv("GURNBOX_PICTURES", dir.filePath("absent").toUtf8());
    auto* photos = openPhotoSource("Toon");
    EXPECT_TRUE(photos->permissionVisible());
    EXPECT_EQ(photos->photoCount(), 0);

    // An empty URL is a cancelled chooser. Neither it nor a missing folder hides the panel, even
    // after the queue has run.
    photos->folderChosen(QUrl()); // cancelled
    photos->folderChosen(QUrl::fromLocalFile(dir.filePath("still-absent")));
    queue.advance(1);
    EXPECT_TRUE(photos->permissionVisible());

    addPhoto("one.png");
    addPhoto("two.png");
    photos->folderChosen(QUrl::fromLocalFile(dir.filePath("Photos")));
    // Choosing the readable folder does not hide the panel by itself. The panel hides only once
    // the main queue runs, which advance(0) does next.
    EXPECT_TRUE(photos->permissionVisible()) << "hidden on the main queue";
    queue.advance(0);
    EXPECT_FALSE(photos->permissionVisible());
    // Photos load in the background, so the count is polled. The chosen folder must also be stored
    // under folderKey.
    ASSERT_TRUE(waitUntil([&] { return photos->photoCount() == 2; }));
    EXPECT_EQ(preferences->stringValue(PicturesLibrary::folderKey), dir.filePath("Photos"));
}

TEST_F(PhotosVCTest, TheGridMakesThumbnailsAsCellsAskForThem)
{
    addPhoto("big.png", 1200, 900);
    auto* photos = openPhotoSource("Toon");
    // Waiting until loading has finished makes the next thumbnailUrl call the first request. That
    // call returns empty and starts the thumbnail.
    ASSERT_TRUE(waitUntil([&] { return photos->photoCount() == 1 && !photos->loadingLibrary(); }));
    EXPECT_TRUE(photos->thumbnailUrl(0).isEmpty());
    // The thumbnail arrives later and bumps thumbnailsVersion above zero. The same URL is then
    // returned on each call.
    ASSERT_TRUE(waitUntil([&] { return !photos->thumbnailUrl(0).isEmpty(); }));
    EXPECT_GT(photos->thumbnailsVersion(), 0);
    EXPECT_EQ(photos->thumbnailUrl(0), photos->thumbnailUrl(0)) << "kept for the screen's life";
    // Index 5 is past the single photo, and it gives an empty URL rather than an error.
    EXPECT_TRUE(photos->thumbnailUrl(5).isEmpty());
}

TEST_F(PhotosVCTest, AnAiStyleFromTheGridOpensTheProcessingScreenAtOnceFromTheCameraAfterASecond)
{
    addPhoto("face.png");
    auto* photos = openPhotoSource("Toon");
    ASSERT_TRUE(waitUntil([&] { return photos->photoCount() == 1; }));
    // With the AI style "Toon", a grid photo opens LoadingVC with no timed wait. LoadingVC gets
    // the full 300x400 picture, the item "Toon" and one category filter.
    photos->selectPhoto(0);
    auto* loading = waitForScreen<LoadingVC>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->selectedImage->pixelSize(), QSize(300, 400));
    EXPECT_EQ(loading->selectedEffect, item("Toon"));
    EXPECT_EQ(loading->allCategoryFilters.size(), 1u);

    // The camera path differs: didSelectPhoto waits about a second. At 0.99 the grid is still on
    // top, and after 0.02 more LoadingVC is.
    rootStack()->popToViewController(photos, false);
    photos->didSelectPhoto(testPhoto());
    queue.advance(0.99);
    EXPECT_EQ(top<PhotosVC>(), photos);
    queue.advance(0.02);
    EXPECT_NE(top<LoadingVC>(), nullptr);
}

TEST_F(PhotosVCTest, CategoryNamesDecideTheWayFirstCategoryWins)
{
    // Five categories: "Gurn Funny" and "Gurn Effects" in other letter cases, and "Twin" listed
    // both in "Cartoon" and in "Gurn Funny".
    useCategories(app->styleCatalog(), {{"Featured", {"Neon Portrait"}},
                                        {"gurn funny", {"Pinch"}},
                                        {"GURN EFFECTS", {"Sepia"}},
                                        {"Cartoon", {"Twin"}},
                                        {"Gurn Funny", {"Twin", "Big Mouth"}}});
    const struct {
        QString style;
        bool carousel; // else the processing screen
    } cases[] = {
        {"Sepia", true},  // "Gurn Effects" in any letter case is the colour filter
        {"Pinch", false}, // "Gurn Funny" only as written
        {"Twin", false},  // first found in "Cartoon"
        {"Big Mouth", true},
    };
    // Each case starts again from the root, so a screen left by one case cannot be mistaken for
    // the next case's result.
    for (const auto& c : cases) {
        rootStack()->popToRootViewController(false);
        auto* photos = openPhotoSource(c.style);
        // routePhoto with PhotoSource::library skips the grid. Traced: "Sepia" sits in "GURN
        // EFFECTS" and goes to the carousel. "Pinch" sits in "gurn funny" and goes to processing.
        // "Twin" is found first in "Cartoon" and goes to processing. "Big Mouth" sits only in
        // "Gurn Funny" and goes to the carousel.
        photos->routePhoto(testPhoto(), PhotoSource::library);
        if (c.carousel) {
            auto* carousel = waitForScreen<FilterVC>();
            ASSERT_NE(carousel, nullptr) << c.style.toStdString();
            // The carousel's original photo is expected at 240x320 for testPhoto().
            EXPECT_EQ(carousel->originalPhoto->pixelSize(), QSize(240, 320));
            EXPECT_EQ(carousel->selectedEffect->name, c.style);
        } else {
            EXPECT_NE(top<LoadingVC>(), nullptr) << c.style.toStdString();
        }
    }
}

TEST_F(PhotosVCTest, TheAlbumsColourFilterWaitsASecondAndADroppedScreenGetsNothing)
{
    const QString picked = dir.filePath("picked.png");
    ASSERT_TRUE(testPhoto().bitmap().save(picked));
    auto* photos = openPhotoSource("sepia");
    // albumPicked loads the file while busy() is true. Only after that does the colour filter's
    // one-second wait begin, so the test waits on busy() before advancing.
    photos->albumPicked(QUrl::fromLocalFile(picked));
    ASSERT_TRUE(waitUntil([&] { return !photos->busy(); }));
    queue.advance(0.99);
    EXPECT_EQ(top<PhotosVC>(), photos);
    queue.advance(0.02);
    auto* carousel = waitForScreen<FilterVC>();
    ASSERT_NE(carousel, nullptr);
    // The colour filter route fills photoEffect on the carousel.
    EXPECT_TRUE(carousel->photoEffect.has_value());

    // Gone before the second is up: nothing opens.
    rootStack()->popToRootViewController(false);
    // A QPointer turns null when its screen is deleted. That lets the test confirm the dropped
    // source was released after its slide-out, before the pending second ends.
    QPointer<PhotosVC> dropped = openPhotoSource("sepia");
    dropped->albumPicked(QUrl::fromLocalFile(picked));
    ASSERT_TRUE(waitUntil([&] { return !dropped->busy(); }));
    rootStack()->popToRootViewController(false);
    queue.advance(0.5); // released after its slide-out
    QTest::qWait(50);
    ASSERT_FALSE(dropped);
    queue.advance(1);
    QTest::qWait(200);
    // Once the second has passed, nothing was pushed for the deleted screen, and only the root
    // remains.
    EXPECT_EQ(rootStack()->viewControllers().size(), 1);
}

TEST_F(PhotosVCTest, AnUnreadablePictureSaysSoAndTheGridStays)
{
    LogCapture log;
    addPhoto("face.png");
    // "broken.jpg" sits in Photos, so the grid counts it alongside face.png, giving 2. "empty.png"
    // sits outside Photos and is reached only through albumPicked.
    QFile broken(dir.filePath("Photos/broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a jpeg");
    broken.close();
    ASSERT_TRUE(QFile(dir.filePath("empty.png")).open(QIODevice::WriteOnly));
    auto* photos = openPhotoSource("Toon");
    ASSERT_TRUE(waitUntil([&] { return photos->photoCount() == 2; }));

    // A cancelled album dialog shows no alert and leaves the grid on top.
    photos->albumPicked(QUrl()); // the dialog was cancelled: nothing to say
    queue.advance(1);
    EXPECT_EQ(top<PhotosVC>(), photos);

    const struct {
        const char* name;
        std::function<void()> pick;
    } cases[] = {
        {"empty.png", [&] { photos->albumPicked(QUrl::fromLocalFile(dir.filePath("empty.png"))); }},
        {"broken.jpg",
         [&] {
             // broken.jpg is found by its path, so the test does not depend on the grid's order.
             for (int i = 0; i < photos->photoCount(); ++i)
                 if (photos->allPhotos[size_t(i)].path.endsWith("broken.jpg"))
                     photos->selectPhoto(i);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.pick();
        // Both failures must show the same alert title and name the file. Tapping the button
        // returns to the grid.
        ASSERT_TRUE(waitUntil([&] { return top<AlertVC>() != nullptr; }));
        EXPECT_EQ(top<AlertVC>()->alertTitle(), "Cannot open the picture");
        EXPECT_TRUE(top<AlertVC>()->message().contains(c.name));
        top<AlertVC>()->tapButton();
        queue.advance(1);
        EXPECT_EQ(top<PhotosVC>(), photos);
    }
    EXPECT_TRUE(log.contains("UNKNOWN PHOTO SELECTION....... "));
    EXPECT_TRUE(log.contains("Failed to fetch UIImage"));
    // No CameraScreenFactory is installed here. The button only logs a line, and the grid stays
    // with both photos.
    photos->btnCamera(); // no camera screen in this build
    EXPECT_TRUE(log.contains("Camera: this build has no camera screen"));
    queue.advance(2);
    EXPECT_EQ(top<PhotosVC>(), photos);
    EXPECT_EQ(photos->photoCount(), 2);
}

TEST_F(PhotosVCTest, TheCameraScreenComesFromItsFactoryAndHandsThePhotoBack)
{
    auto* photos = openPhotoSource("Toon");
    CameraScreenFactory::PhotoHandler handler;
    // The installed factory keeps the photo handler it is given and returns a plain
    // ParentViewController named "CameraVC".
    CameraScreenFactory::install([&](AppDelegate& app, QObject*, CameraScreenFactory::PhotoHandler didSelectPhoto) {
        handler = std::move(didSelectPhoto);
        return new ParentViewController(app, "CameraVC");
    });
    photos->btnCamera();
    // The factory is reset to empty straight away, so later code sees the no-camera path again.
    CameraScreenFactory::install({});
    ASSERT_NE(photos->presentedViewController(), nullptr);
    EXPECT_EQ(photos->presentedViewController()->screenName(), "CameraVC");
    photos->presentedViewController()->dismiss(false);
    ASSERT_TRUE(handler);
    // A photo handed back after the camera screen is dismissed reaches LoadingVC once just over a
    // second has passed.
    handler(testPhoto());
    queue.advance(1.01);
    EXPECT_NE(top<LoadingVC>(), nullptr);
}

TEST_F(PhotosVCTest, AlbumOpensTheDesktopChooserInThePicturesFolderOnlyForPictures)
{
    addPhoto("chosen.png", 320, 200);
    auto* photos = openPhotoSource("Big Mouth");
    // btnAlbum opens the app's PictureFileDialog. It opens in the Photos folder, chooses files
    // rather than folders, and has a first name filter covering jpg, jpeg, png and webp but not
    // svg.
    photos->btnAlbum();
    PictureFileDialog& chooser = app->pictureDialog();
    ASSERT_TRUE(chooser.isOpen());
    EXPECT_EQ(chooser.shownFolder(), QDir(dir.filePath("Photos")).absolutePath());
    EXPECT_FALSE(chooser.choosesFolders());
    const QString pictures = chooser.shownNameFilters().value(0);
    for (const char* suffix : {"*.jpg", "*.jpeg", "*.png", "*.webp"})
        EXPECT_TRUE(pictures.contains(suffix)) << suffix;
    EXPECT_FALSE(pictures.contains("*.svg"));
    // answer(QUrl()) cancels the dialog. processEvents lets any queued reaction run before the
    // grid is checked.
    chooser.answer(QUrl());
    EXPECT_FALSE(chooser.isOpen());
    QCoreApplication::processEvents();
    EXPECT_EQ(top<PhotosVC>(), photos) << "cancelling leaves the grid";

    photos->btnAlbum();
    ASSERT_TRUE(chooser.isOpen());
    // With "Big Mouth", a chosen file goes to the carousel at the file's own 320x200 size.
    chooser.answer(QUrl::fromLocalFile(dir.filePath("Photos/chosen.png")));
    auto* carousel = waitForScreen<FilterVC>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->originalPhoto->pixelSize(), QSize(320, 200));
}

TEST_F(PhotosVCTest, APictureDroppedOnTheWindowBecomesTheChosenStylesResult)
{
    addPhoto("first.png", 300, 400);
    addPhoto("second.png", 500, 250);
    ASSERT_TRUE(QFile(dir.filePath("notes.txt")).open(QIODevice::WriteOnly));
    auto* photos = openPhotoSource("Big Mouth");
    // A text file is refused by open. firstPicture skips it and returns the first picture in the
    // list.
    EXPECT_FALSE(PictureDrop::open(*app, QUrl::fromLocalFile(dir.filePath("notes.txt"))));
    EXPECT_EQ(PictureDrop::firstPicture({QUrl::fromLocalFile(dir.filePath("notes.txt")),
                                         QUrl::fromLocalFile(dir.filePath("Photos/first.png"))}),
              QUrl::fromLocalFile(dir.filePath("Photos/first.png")));

    // A picture dropped while the "Big Mouth" source is open becomes that style's carousel at
    // 300x400.
    ASSERT_TRUE(PictureDrop::open(*app, QUrl::fromLocalFile(dir.filePath("Photos/first.png"))));
    auto* carousel = waitForScreen<FilterVC>();
    ASSERT_NE(carousel, nullptr);
    EXPECT_EQ(carousel->originalPhoto->pixelSize(), QSize(300, 400));
    EXPECT_EQ(carousel->selectedEffect->name, "Big Mouth");

    // On the carousel, a new picture goes back to the style's photo source
    // and comes out as a fresh result.
    ASSERT_TRUE(PictureDrop::open(*app, QUrl::fromLocalFile(dir.filePath("Photos/second.png"))));
    // A second drop while on the carousel goes back through the photo source. The stack then holds
    // three screens: explore, the same source at index 1, and one new carousel at 500x250.
    ASSERT_TRUE(waitUntil([&] {
        auto* next = top<FilterVC>();
        return next && next->originalPhoto->pixelSize() == QSize(500, 250);
    }));
    EXPECT_EQ(rootStack()->viewControllers().size(), 3) << "explore, the photo source, one carousel";
    EXPECT_EQ(rootStack()->viewControllers().at(1), photos);
}
