// The library tab, the group grid and the save screen.
#include "tests/app/AppTestFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include "app/AppImageProvider.h"
#include "app/screens/AlertVC.h"
#include "app/screens/CategoryVC.h"
#include "app/screens/ListMainVC.h"
#include "app/screens/MyLibraryVC.h"
#include "app/screens/PhotoSaveVC.h"
#include "app/screens/ShareSheetVC.h"
#include "capture/recording/ClipWriter.h"
#include "library/BoothMediaSave.h"
#include "platform/Log.h"

using namespace gurnbox;
using namespace gurnbox::testing;

// Fixture for the tests below. It builds solid pictures, stores records straight into the library,
// opens the library tab and pushes a save screen for a fresh result, so each test starts from a
// known store and navigation stack.
class LibraryScreensTest : public AppFixture {
protected:
    // Every stored picture and fresh result uses this one 40x30 image. That is why later checks
    // expect a 40x30 pixel size after a stored file is read back.
    EffectImage picture() const
    {
        QImage image(40, 30, QImage::Format_ARGB32);
        image.fill(QColor("#336699"));
        return EffectImage(image);
    }
    // Writes the picture file before adding the record, so the record's image names a file that
    // exists. The file name is built from the name followed by the id: "Toon" with 102 gives a
    // name ending "_Toon102.jpg". Most tests call this before launchPastOnboarding, so the library
    // tab finds these records when it is first built.
    PhotoModel store(qint64 id, std::optional<QString> category, const QString& name)
    {
        PhotoModel record;
        record.id = id;
        record.category = category;
        record.name = name;
        record.image = library->files().saveImageFile(picture(), name + QString::number(id));
        library->addSavedPhoto(record);
        return record;
    }
    // Switches tabs through the tab bar as a tap would, then advances the queue 0.3 seconds so
    // anything queued by the tap within that time has run before the library screen is returned.
    MyLibraryVC* openLibraryTab()
    {
        auto* main = rootScreen<ListMainVC>();
        main->tabBar()->didTapLibrary();
        queue.advance(0.3);
        return main->vc2();
    }
    // Pushes, animated, a save screen not marked as coming from the listing page, which is the
    // path that stores a new record after a delay.
    PhotoSaveVC* freshResult()
    {
        auto* save = new PhotoSaveVC(*app);
        save->selectedImage = picture();
        save->selectedEffect = app->arrAllAffirmations()[2]->arrAffirmations[0]; // "Toon" of "Cartoon"
        save->isFromListingPage = false;
        rootStack()->pushViewController(save, true);
        return save;
    }
};

// With nothing stored, the tab has no sections and shows its no-data view.
TEST_F(LibraryScreensTest, EmptyLibraryShowsTheNoDataView)
{
    launchPastOnboarding();
    auto* tab = openLibraryTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(tab->showNoData());
    EXPECT_TRUE(tab->sections().isEmpty());
}

TEST_F(LibraryScreensTest, RowsFollowTheSectionsAndTheArrowOpensTheGroupGrid)
{
    store(100, QString("Cartoon"), "Toon");
    store(101, std::nullopt, "Old");
    store(102, QString("Cartoon"), "Toon");
    launchPastOnboarding();
    auto* tab = openLibraryTab();
    ASSERT_EQ(tab->sections().size(), 2);
    EXPECT_FALSE(tab->showNoData());
    EXPECT_EQ(tab->sections()[0].toMap()["category"].toString(), "Cartoon");
    EXPECT_EQ(tab->sections()[1].toMap()["category"].toString(), "Uncategorized");
    const QString newest = tab->sections()[0].toMap()["photos"].toList()[0].toMap()["image"].toString();
    EXPECT_TRUE(newest.startsWith("image://gurnbox/library/") && newest.endsWith("_Toon102.jpg"))
        << newest.toStdString();

    // LogCapture gathers log lines while it lives, so the arrow tap can be checked by its message.
    LogCapture log;
    // Row 1 is the "Uncategorized" section. The grid it opens takes that title, is marked as
    // coming from the library and turns off the back-swipe gesture.
    tab->connected(1);
    EXPECT_TRUE(log.contains("Right arrow tapped at row: 1"));
    auto* grid = qobject_cast<CategoryVC*>(rootStack()->topViewController());
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isFromMyLibrary);
    EXPECT_EQ(grid->headerTitle(), "Uncategorized");
    EXPECT_FALSE(rootStack()->interactivePopGestureEnabled);
    // The phone's grid (its 390-point screen less the margins).
    EXPECT_EQ(grid->itemSize(358), QSizeF(112, 150));
}

// Both records share a category. Only the newer one loses its file, so opening it fails while the
// older one still reads.
TEST_F(LibraryScreensTest, OpeningAPictureShowsItInTheSaveScreenOnlyWhenItsFileReads)
{
    const auto kept = store(100, QString("Cartoon"), "Toon");
    const auto lost = store(101, QString("Cartoon"), "Toon");
    // Removing just the file leaves the record in the store, so the tab still lists it.
    QFile::remove(*library->files().imageFilePath(*lost.image));
    launchPastOnboarding();
    auto* tab = openLibraryTab();

    tab->openPhoto(0, 0); // newest first: the one without a file
    // A failed open pushes nothing: the stack keeps only the main screen, and an alert found as
    // the topmost presented screen names the missing file.
    EXPECT_EQ(rootStack()->viewControllers().size(), 1);
    auto* alert = qobject_cast<AlertVC*>(topMostScreen(window.rootViewController()));
    ASSERT_NE(alert, nullptr) << "an unreadable picture says so";
    EXPECT_TRUE(alert->message().contains(*lost.image));
    // The alert is dismissed and a second passes before the second picture is opened.
    alert->tapButton();
    queue.advance(1);
    // Index 1 is the older record with an intact file. The save screen gets that record, is marked
    // as from the listing page and holds the 40x30 image read from disk.
    tab->openPhoto(0, 1);
    auto* save = qobject_cast<PhotoSaveVC*>(rootStack()->topViewController());
    ASSERT_NE(save, nullptr);
    EXPECT_TRUE(save->isFromListingPage);
    EXPECT_EQ(save->photoModel, kept);
    EXPECT_EQ(save->selectedImage->pixelSize(), QSize(40, 30));

    // Two seconds is well past the half-second a fresh result waits before storing, so a second
    // store would show here.
    queue.advance(2);
    EXPECT_EQ(library->loadSavedPhotos().size(), 2) << "a picture from the library is never stored again";
}

// The store is still empty at 0.49 seconds and holds exactly one record at 0.50. Its category,
// name and prompt come from the chosen effect, the save screen keeps that same record, and five
// more seconds add no copy.
TEST_F(LibraryScreensTest, FreshResultIsStoredOnceHalfASecondAfterTheScreenIsBuilt)
{
    launchPastOnboarding();
    auto* save = freshResult();
    save->btnDownload(); // saving to the album does not change the timing
    queue.advance(0.49);
    EXPECT_TRUE(library->loadSavedPhotos().isEmpty());
    queue.advance(0.01);
    const auto photos = library->loadSavedPhotos();
    ASSERT_EQ(photos.size(), 1);
    EXPECT_EQ(photos[0].category, "Cartoon");
    EXPECT_EQ(photos[0].name, "Toon");
    EXPECT_EQ(photos[0].gptPrompt, "toon it");
    EXPECT_EQ(save->photoModel, photos[0]);
    queue.advance(5);
    EXPECT_EQ(library->loadSavedPhotos().size(), 1);
}

// Confirming deletion before the delayed store has run only hides the panel. Nothing is removed,
// the record is still written afterwards, and the save screen stays on top.
TEST_F(LibraryScreensTest, ConfirmingDeletionBeforeTheRecordExistsDeletesNothingAndStaysPut)
{
    launchPastOnboarding();
    auto* save = freshResult();
    save->btnDelete();
    EXPECT_TRUE(save->deletePanelVisible());
    save->btnDeletePopup();
    EXPECT_FALSE(save->deletePanelVisible());
    queue.advance(2);
    EXPECT_EQ(library->loadSavedPhotos().size(), 1) << "the record is still added afterwards";
    EXPECT_EQ(rootStack()->topViewController(), save);
}

// Two single-picture groups. Deleting Cartoon's only picture through its grid removes the file at
// once, empties the grid and drops the group from the tab; the stack then pops back to the main
// screen one second later.
TEST_F(LibraryScreensTest, DeletingTheLastPictureOfAGroupEndsBackOnTheLibraryWithoutTheGroup)
{
    store(100, QString("Cartoon"), "Toon");
    store(101, QString("Retro"), "Disco");
    launchPastOnboarding();
    auto* tab = openLibraryTab();
    ASSERT_EQ(tab->categorySections.size(), 2);
    tab->connected(1); // "Cartoon", the older group
    auto* grid = qobject_cast<CategoryVC*>(rootStack()->topViewController());
    ASSERT_NE(grid, nullptr);
    grid->openPhoto(0);
    auto* save = qobject_cast<PhotoSaveVC*>(rootStack()->topViewController());
    ASSERT_NE(save, nullptr);
    // The file path is read before deleting, since the record it comes from goes with the
    // deletion.
    const QString file = *library->files().imageFilePath(*save->photoModel->image);

    save->btnDelete();
    save->btnDeletePopup();
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(grid->photos().isEmpty());
    EXPECT_EQ(tab->categorySections.size(), 1);
    // At 0.99 seconds the main screen, the grid and the save screen are all still stacked; the pop
    // to the root comes at 1.0.
    queue.advance(0.99);
    EXPECT_EQ(rootStack()->viewControllers().size(), 3);
    queue.advance(0.01);
    EXPECT_EQ(rootStack()->viewControllers().size(), 1);
    EXPECT_EQ(rootStack()->topViewController(), rootScreen<ListMainVC>());
}

// With another picture left in the group, deletion returns to the grid rather than the library.
// btnDeletePopup is called here without btnDelete, so confirming does not need the panel shown
// first.
TEST_F(LibraryScreensTest, DeletingOneOfSeveralLeavesTheGridOpen)
{
    store(100, QString("Cartoon"), "Toon");
    store(101, QString("Cartoon"), "Toon");
    launchPastOnboarding();
    auto* tab = openLibraryTab();
    tab->connected(0);
    auto* grid = qobject_cast<CategoryVC*>(rootStack()->topViewController());
    // Index 1 is the older record, as the grid lists the newest first.
    grid->openPhoto(1);
    auto* save = qobject_cast<PhotoSaveVC*>(rootStack()->topViewController());
    save->btnDeletePopup();
    queue.advance(2);
    EXPECT_EQ(rootStack()->topViewController(), grid);
    EXPECT_EQ(grid->photos().size(), 1);
}

// Two saves in one second share an id: deleting the older one from the grid
// leaves the newer one there, picture and all, as the store does.
TEST_F(LibraryScreensTest, GridRemovesTheVeryPictureDeletedWhenIdsAreShared)
{
    // Both records carry id 100, so only their other fields tell them apart. The grid has to drop
    // the record equal to the deleted one, not every record with that id.
    const PhotoModel older = store(100, QString("Cartoon"), "Toon");
    const PhotoModel newer = store(100, QString("Cartoon"), "Disco");
    launchPastOnboarding();
    auto* tab = openLibraryTab();
    tab->connected(0);
    auto* grid = qobject_cast<CategoryVC*>(rootStack()->topViewController());
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->photos().size(), 2);
    // Index 1 is the older "Toon", the newest being listed first.
    grid->openPhoto(1);
    auto* save = qobject_cast<PhotoSaveVC*>(rootStack()->topViewController());
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->photoModel == older);
    save->btnDeletePopup();
    queue.advance(2);
    ASSERT_EQ(rootStack()->topViewController(), grid);
    ASSERT_EQ(grid->photos().size(), 1);
    // The remaining cell keeps "Disco" and the URL AppImageProvider::libraryUrl builds from its
    // stored file name.
    const QVariantMap cell = grid->photos().first().toMap();
    EXPECT_EQ(cell.value("name").toString(), "Disco");
    EXPECT_EQ(cell.value("image").toString(), AppImageProvider::libraryUrl(*newer.image));
    EXPECT_TRUE(library->loadSavedPhotos() == QList<PhotoModel>{newer});
    EXPECT_TRUE(QFile::exists(*library->files().imageFilePath(*newer.image)));
}

// The grid reacts only to updates for its own pictures. A record whose id it does not hold, and a
// payload that is not a record at all, both leave its one cell in place.
TEST_F(LibraryScreensTest, GridIgnoresNotificationsForOtherPictures)
{
    store(100, QString("Cartoon"), "Toon");
    launchPastOnboarding();
    auto* tab = openLibraryTab();
    tab->connected(0);
    auto* grid = qobject_cast<CategoryVC*>(rootStack()->topViewController());
    PhotoModel other;
    other.id = 555;
    notifications.post(SavedPhotoStore::updatedNotification, QVariant::fromValue(other));
    notifications.post(SavedPhotoStore::updatedNotification, QVariant(42));
    EXPECT_EQ(grid->photos().size(), 1);
}

// The album write reports later. There is no alert straight after the tap; after a zero-length
// queue advance a "Saved!" alert appears and one jpg sits in the album folder.
TEST_F(LibraryScreensTest, AlbumSaveWritesThePictureAndSaysSo)
{
    launchPastOnboarding();
    auto* save = freshResult();
    save->btnDownload();
    EXPECT_EQ(save->presentedViewController(), nullptr) << "the outcome comes later";
    queue.advance(0);
    auto* alert = qobject_cast<AlertVC*>(save->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "Saved!");
    EXPECT_EQ(alert->message(), "Image saved to your photos.");
    EXPECT_EQ(alert->buttonTitle(), "OK");
    EXPECT_EQ(QDir(app->albumWriter().folder()).entryList({"*.jpg"}).size(), 1);
}

// With the album path pointing under a plain file, the folder cannot be created. The result is a
// "Save error" alert with a non-empty message.
TEST_F(LibraryScreensTest, AlbumSaveFailureShowsTheSaveErrorAlert)
{
    launchPastOnboarding();
    QFile blocker(dir.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    app->albumWriter().setFolder(dir.filePath("blocked/album")); // a file stands where the folder would go
    auto* save = freshResult();
    save->btnDownload();
    queue.advance(0);
    auto* alert = qobject_cast<AlertVC*>(save->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->alertTitle(), "Save error");
    EXPECT_FALSE(alert->message().isEmpty());
}

// The share sheet gets the very bitmap the save screen holds after loading it from the stored
// file. It also gets the fixed share text with the store link, and offers none of the excluded
// activities.
TEST_F(LibraryScreensTest, ExportFromTheLibraryUsesTheStoredPictureAsRead)
{
    const auto record = store(100, QString("Cartoon"), "Toon");
    launchPastOnboarding();
    auto* save = new PhotoSaveVC(*app);
    const auto stored = EffectImage::load(*library->files().imageFilePath(*record.image));
    ASSERT_TRUE(stored);
    save->selectedImage = *stored;
    save->photoModel = record;
    rootStack()->pushViewController(save, false);
    save->btnShare();
    auto* sheet = qobject_cast<ShareSheetVC*>(save->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->image().bitmap(), save->selectedImage->bitmap());
    EXPECT_EQ(sheet->shareText(), "Photo came from Gurnbox App. Download it here: " + PhotoSaveVC::storeLink());
    for (const QString& excluded : ShareSheetVC::excludedActivityTypes())
        EXPECT_FALSE(sheet->activities().contains(excluded));

    // saveAs writes into a "shared" subfolder of the test folder. An empty target fails and marks
    // the status as an error.
    const QString target = dir.filePath("shared/picture.jpg");
    EXPECT_TRUE(sheet->saveAs(target));
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_FALSE(sheet->saveAs(""));
    EXPECT_TRUE(sheet->statusIsError());
}

// openUrl is replaced by a lambda, so no real viewer starts. The sheet writes a copy of the
// picture into the app's share folder and hands over its local URL.
TEST_F(LibraryScreensTest, TheViewersCopiesGoWhenTheAppExitsAndAMissingViewerIsAnError)
{
    launchPastOnboarding();
    auto sheet = std::make_unique<ShareSheetVC>(*app, "text", picture());
    QList<QUrl> handed;
    sheet->openUrl = [&](const QUrl& url) {
        handed << url;
        return true;
    };
    ASSERT_TRUE(sheet->openWithDefaultViewer());
    EXPECT_FALSE(sheet->statusIsError());
    ASSERT_EQ(handed.size(), 1);
    const QString copy = handed[0].toLocalFile();
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_EQ(QFileInfo(copy).absolutePath(), app->shareFolder().path());

    // When the viewer hook returns false, the sheet reports "No picture viewer is available." as
    // an error. A later successful clipboard copy clears the error flag.
    sheet->openUrl = [](const QUrl&) { return false; };
    EXPECT_FALSE(sheet->openWithDefaultViewer());
    EXPECT_EQ(sheet->status(), "No picture viewer is available.");
    EXPECT_TRUE(sheet->statusIsError());
    EXPECT_TRUE(sheet->copyToClipboard());
    EXPECT_FALSE(sheet->statusIsError());

    // The folder path is read before the app goes. Destroying the sheet and then the app removes
    // both the copy and the share folder.
    const QString folder = app->shareFolder().path();
    sheet.reset();
    app.reset();
    EXPECT_FALSE(QFile::exists(copy));
    EXPECT_FALSE(QDir(folder).exists());
}

// A real clip is written and kept through keepBoothClip with the 40x30 picture as its thumbnail.
// Its bytes are held so every later copy can be compared byte for byte.
TEST_F(LibraryScreensTest, AKeptClipPlaysAndIsSavedAndSharedAsTheClipItself)
{
    // A one-second red clip kept by the booth, as a recording leaves it.
    const QString recorded = dir.filePath("recorded.mp4");
    auto writer = openClipWriter(recorded, {ClipFormat::Mp4, 10});
    ASSERT_TRUE(writer) << writer.error().toStdString();
    QImage red(64, 48, QImage::Format_RGB32);
    red.fill(Qt::red);
    // Frame n is stamped n/10 seconds, so ten frames run from 0.0 to 0.9 and finish(1.0) makes the
    // clip one second long.
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE((*writer)->addFrame(red, n / 10.0));
    ASSERT_TRUE((*writer)->finish(1.0));
    const auto kept = keepBoothClip(*library, recorded, picture(), "Clip");
    ASSERT_TRUE(kept) << kept.error().toStdString();
    // The kept record's video field names the clip file, resolved through the same path lookup as
    // image files.
    const QString clipPath = *library->files().imageFilePath(*kept->video);
    QFile clipFile(clipPath);
    ASSERT_TRUE(clipFile.open(QIODevice::ReadOnly));
    const QByteArray clipBytes = clipFile.readAll();

    launchPastOnboarding();
    // Its cell says it is a clip (a play mark over the thumbnail).
    const QVariantList sections = openLibraryTab()->sections();
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0].toMap()["photos"].toList().value(0).toMap()["kind"].toString(), "video");
    openLibraryTab()->openPhoto(0, 0);
    auto* save = qobject_cast<PhotoSaveVC*>(rootStack()->topViewController());
    ASSERT_NE(save, nullptr);
    ClipPlayer* player = save->clipPlayer();
    ASSERT_NE(player, nullptr) << "a clip plays over its thumbnail";
    EXPECT_EQ(save->selectedImage->pixelSize(), QSize(40, 30)) << "the thumbnail shows until the first frame";
    // Waits up to ten seconds for real decoding. The centre pixel must then be strongly red with
    // little green, which leaves room for compression. Reaching 25 frames later needs the
    // ten-frame clip to have started over at least twice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->framesShown() > 0; }, 10000));
    const QColor shown = player->frame().pixelColor(player->frame().rect().center());
    EXPECT_GT(shown.red(), 200);
    EXPECT_LT(shown.green(), 60);
    // Ten frames of a second, then again from the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player->framesShown() >= 25; }, 10000))
        << "the clip stopped after " << player->framesShown() << " frames";
    // toggle pauses playback once looping has been seen.
    player->toggle();
    EXPECT_FALSE(player->playing());

    // For a clip, the album receives the mp4 itself, byte-identical to the kept clip, and the
    // alert says "Clip saved".
    save->btnDownload();
    queue.advance(0);
    auto* alert = qobject_cast<AlertVC*>(save->presentedViewController());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), "Clip saved to your photos.");
    const QStringList album = QDir(app->albumWriter().folder()).entryList({"*.mp4"});
    ASSERT_EQ(album.size(), 1);
    QFile saved(QDir(app->albumWriter().folder()).filePath(album[0]));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), clipBytes);
    // The alert is dismissed and a second passes so the share sheet can be presented next.
    alert->tapButton();
    queue.advance(1);

    save->btnShare();
    auto* sheet = qobject_cast<ShareSheetVC*>(save->presentedViewController());
    ASSERT_NE(sheet, nullptr);
    // saveAs adds ".mp4" to a target given without an extension, and the copy handed to the viewer
    // keeps the clip's full size.
    EXPECT_TRUE(sheet->suggestedPath().endsWith(".mp4"));
    const QString target = dir.filePath("shared/clip");
    ASSERT_TRUE(sheet->saveAs(target));
    QFile copy(target + ".mp4");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), clipBytes);
    QList<QUrl> handed;
    sheet->openUrl = [&](const QUrl& url) {
        handed << url;
        return true;
    };
    ASSERT_TRUE(sheet->openWithDefaultViewer());
    ASSERT_EQ(handed.size(), 1);
    EXPECT_TRUE(handed[0].toLocalFile().endsWith(".mp4"));
    EXPECT_EQ(QFileInfo(handed[0].toLocalFile()).size(), clipBytes.size());
}

// The kept file holds plain text. keepBoothClip still stores it as a clip and its cell still shows
// as a video, but the player sets its error text and stops.
TEST_F(LibraryScreensTest, AnUnplayableClipShowsItsThumbnailAndSaysSo)
{
    const QString recorded = dir.filePath("recorded.mp4");
    QFile broken(recorded);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a video at all");
    broken.close();
    const auto kept = keepBoothClip(*library, recorded, picture(), "Clip");
    ASSERT_TRUE(kept);
    launchPastOnboarding();
    // Its cell says it is a clip (a play mark over the thumbnail).
    const QVariantList sections = openLibraryTab()->sections();
    ASSERT_EQ(sections.size(), 1);
    EXPECT_EQ(sections[0].toMap()["photos"].toList().value(0).toMap()["kind"].toString(), "video");
    openLibraryTab()->openPhoto(0, 0);
    auto* save = qobject_cast<PhotoSaveVC*>(rootStack()->topViewController());
    ASSERT_NE(save, nullptr);
    ClipPlayer* player = save->clipPlayer();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !player->error().isEmpty(); }, 10000));
    EXPECT_EQ(player->error(), "The clip cannot be played.");
    EXPECT_FALSE(player->playing());
}

// One pass taps Home and the other Back. Each replaces the window's root with a new main screen,
// which shows the explore tab after a zero-length advance. QPointer lets the old root still be
// compared even if it was deleted.
TEST_F(LibraryScreensTest, HomeAndBackBothRebuildTheMainScreen)
{
    launchPastOnboarding();
    for (int action = 0; action < 2; ++action) {
        auto* save = freshResult();
        QPointer<ParentViewController> oldRoot = window.rootViewController();
        action == 0 ? save->btnHome() : save->btnBack();
        EXPECT_NE(window.rootViewController(), oldRoot.data());
        ASSERT_NE(rootScreen<ListMainVC>(), nullptr);
        queue.advance(0);
        EXPECT_NE(rootScreen<ListMainVC>()->currentVC(), nullptr);
        EXPECT_EQ(rootScreen<ListMainVC>()->currentVC(), rootScreen<ListMainVC>()->explore());
        // One more second lets queued work settle before the next pass pushes another save screen.
        queue.advance(1);
    }
}

// The device profile is global. "pad" gives a 600-point picture height and 20 for the blur-removal
// bottom, while "844" gives 0 and 54. Setting "844" last leaves later code on the phone values.
TEST_F(LibraryScreensTest, PadPictureAreaIsSixHundredPointsHigh)
{
    DeviceValues::setProfile(*DeviceProfile::named("pad"));
    PhotoSaveVC pad(*app);
    pad.loadViewIfNeeded();
    EXPECT_EQ(pad.cnHeightOfCenterImage(), 600);
    EXPECT_EQ(pad.cnBottomOfRemoveBlur(), 20);
    DeviceValues::setProfile(*DeviceProfile::named("844"));
    PhotoSaveVC phone(*app);
    phone.loadViewIfNeeded();
    EXPECT_EQ(phone.cnHeightOfCenterImage(), 0);
    EXPECT_EQ(phone.cnBottomOfRemoveBlur(), 54);
}
