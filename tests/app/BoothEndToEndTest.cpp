// The booth in the real window, drawn offscreen: choose a distortion, take
// the still, try a colour effect and save, all by taps.
#include <QDir>
#include <QFile>
#include <QMimeData>

#include "app/NavigationController.h"
#include "app/StoreReview.h"
#include "app/screens/HomeVC.h"
#include "capture/FileCamera.h"
#include "effects/engine/EffectClasses.h"
#include "tests/app/BoothLists.h"
#include "tests/app/EndToEndFixture.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::testing;

namespace {

// Puts a HomeVC in the real window as the root, fed by a FileCameraBackend that plays a 160x120
// gradient, with its own distortion and colour lists.
class BoothEndToEndTest : public EndToEndFixture {
protected:
    void SetUp() override
    {
        EndToEndFixture::SetUp();
        registerAllEffects();
        // The 160x120 size is checked again on the saved file in the first test.
        ASSERT_TRUE(test::gradientImage(160, 120).save(picture));
        preferences->setBool("isOnBoardingScreenAppeared", true);
        // Past the first capture: no rating sheet over the strip.
        preferences->setInt(StoreReview::captureCountKey, 1);
    }
    void TearDown() override
    {
        // Deleted before the base TearDown resets the host; QPointer::data() is null if the booth
        // is already gone, and deleting null does nothing.
        delete booth.data(); // its cameras play this test's picture
        EndToEndFixture::TearDown();
    }
    // The strip's cell buttons, left to right.
    QList<QQuickItem*> stripCells() const
    {
        // The left-to-right order relies on visibleItems returning items in drawing order.
        return visibleItems([](QQuickItem* item) { return item->objectName() == "btnSelectFilter"; });
    }

    // The booth as the root, its camera playing this test's picture.
    void openBooth()
    {
        start();
        backend = std::make_unique<FileCameraBackend>(picture);
        AppDelegate& app = host->app();
        // Overwrites the placeholder lists built at launch: distortions(3) gives NormalEffect,
        // LFFBigNoseEffect and LFFChipmunk, so strip cell 1 is LFFBigNoseEffect.
        app.displayLists()->arrDistortion = distortions(3);
        app.displayLists()->arrEffect = colourEffects();
        // The lists are set before the booth is built, so anything it reads from them at
        // construction already has these entries.
        booth = new HomeVC(app, *backend);
        // A fixed clock makes the saved file name predictable: 1760000123 becomes
        // "1760000123_user.jpg".
        booth->clock = [] { return qint64(1760000123); };
        app.replaceRootViewController(new NavigationController(app, booth));
        // An ASSERT in this void helper returns only from the helper, which is why the tests call
        // it inside ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(waitForName("cameraFilterView"), nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return booth->livePreview()->framesShown() > 0; }, 5000));
    }

    QString picture = dir.filePath("face.png");
    std::unique_ptr<FileCameraBackend> backend;
    QPointer<HomeVC> booth;
};

} // namespace

TEST_F(BoothEndToEndTest, ChooseADistortionTakeTheStillAddAColourEffectAndSave)
{
    ASSERT_NO_FATAL_FAILURE(openBooth());

    auto cells = stripCells();
    ASSERT_GE(cells.size(), 3);
    // Cell 1 is the second distortion, class LFFBigNoseEffect.
    tap(cells[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->selectedDistortionFilter == "LFFBigNoseEffect"; }, 5000));

    tap(waitForName("btnCamera"));
    ASSERT_NE(waitForName("imgFinal"), nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->filterImage.has_value(); }, 5000));
    ASSERT_NE(waitForName("btnSave"), nullptr);

    // Read again after the capture, because the strip now offers colour effects: tapping cell 1
    // must select arrEffect()[1].
    cells = stripCells();
    ASSERT_GE(cells.size(), 2);
    tap(cells[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->selectedEffect == booth->arrEffect()[1].effect->name; }, 5000));
    // Gives the chosen effect time to reach imgFinal before the pixels are compared.
    QTest::qWait(500);
    ASSERT_TRUE(booth->imgFinal());
    EXPECT_EQ(booth->imgFinal()->pixelSize(), booth->filterImage->pixelSize());
    // Same size but at least one channel differs, so the effect really changed the still.
    EXPECT_GT(test::maxChannelDifference(booth->imgFinal()->bitmap(), booth->filterImage->bitmap()), 0);

    tap(waitForName("btnSave"));
    const QString saved = library->files().documentsPath() + "/1760000123_user.jpg";
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(saved); }, 5000));
    const auto written = EffectImage::load(saved);
    ASSERT_TRUE(written);
    // The file keeps the source picture's 160x120 size.
    EXPECT_EQ(written->pixelSize(), QSize(160, 120));
    EXPECT_NE(waitForName("alertMessage"), nullptr) << "the saved message shows";
}

TEST_F(BoothEndToEndTest, KeysReachTheBoothAgainWhenAnAlertOrAPushedScreenCloses)
{
    ASSERT_NO_FATAL_FAILURE(openBooth());
    // Key clicks reach only the active window, so the test waits for activation before sending
    // any.
    host->window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->window()));

    QTest::keyClick(host->window(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->filterImage.has_value(); }, 5000));
    tap(waitForName("btnSave"));
    ASSERT_NE(waitForName("alertMessage"), nullptr);
    // While it shows, the alert has the keys: Escape answers it, not the booth.
    QTest::keyClick(host->window(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->presentedViewController() == nullptr; }, 3000));
    // The first Escape only closed the alert, so the still remains; the second one reaches the
    // booth and returns it to the camera.
    EXPECT_EQ(booth->mode(), BoothMode::Taken);
    QTest::keyClick(host->window(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->mode() == BoothMode::Camera; }, 3000));

    // Pushes another screen onto the booth's stack; the half-second pauses let the push and pop
    // finish before keys are sent.
    booth->btnSettings();
    auto* stack = booth->navigationController();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->topViewController() != booth; }, 3000));
    QTest::qWait(500);
    stack->popViewController(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return stack->topViewController() == booth; }, 3000));
    QTest::qWait(500);
    // Right moves the selection from distortion 0 to 1 (LFFBigNoseEffect), which proves the booth
    // takes keys again after the pop.
    QTest::keyClick(host->window(), Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return booth->selectedDistortionFilter == "LFFBigNoseEffect"; }, 3000));
}

TEST_F(BoothEndToEndTest, F11FillsTheScreenAndEscapeOnlyLeavesItThenADroppedPictureTakesTheCamerasPlace)
{
    ASSERT_NO_FATAL_FAILURE(openBooth());
    host->window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(host->window()));
    QTest::keyClick(host->window(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->mode() == BoothMode::Taken; }, 5000));

    QTest::keyClick(host->window(), Qt::Key_F11);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->appWindow().fullScreen(); }, 3000));
    // With full screen on, Escape first leaves it and does not touch the still.
    QTest::keyClick(host->window(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !host->appWindow().fullScreen(); }, 3000));
    EXPECT_EQ(booth->mode(), BoothMode::Taken) << "Escape left full screen and kept the still";
    QTest::keyClick(host->window(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->mode() == BoothMode::Camera; }, 3000));

    // Dragged in from a file manager: a text file is refused, a picture taken.
    const QString notes = dir.filePath("notes.txt");
    const QString dropped = dir.filePath("dropped.png");
    // Opening the file for writing creates it empty.
    ASSERT_TRUE(QFile(notes).open(QIODevice::WriteOnly));
    ASSERT_TRUE(test::gradientImage(90, 60).save(dropped));
    const QPoint centre(host->window()->width() / 2, host->window()->height() / 2);
    // Sends an enter event and then a drop event for one local file, and returns whether the enter
    // event was accepted; the drop is sent even when the enter event was refused.
    auto drop = [&](const QString& file) {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(centre, Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(host->window(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent release(QPointF(centre), Qt::CopyAction, &mime, Qt::LeftButton, {});
        QCoreApplication::sendEvent(host->window(), &release);
        return accepted;
    };
    EXPECT_FALSE(drop(notes));
    // Gives a refused drop time to have any effect before the mode is checked.
    QTest::qWait(300);
    EXPECT_EQ(booth->mode(), BoothMode::Camera);
    EXPECT_TRUE(drop(dropped));
    ASSERT_TRUE(QTest::qWaitFor([&] { return booth->mode() == BoothMode::Library; }, 5000));
    // The dropped 90x60 picture replaces the camera image at its own size.
    EXPECT_EQ(booth->imgFinal()->pixelSize(), QSize(90, 60));
}
