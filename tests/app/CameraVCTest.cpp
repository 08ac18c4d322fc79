// The camera screen: its photo reaches the delegate only after the screen
// has gone, closing never does, a picked picture keeps its orientation, and
// the real window shows the preview and answers the keyboard.
#include <QSignalSpy>
#include <QTest>

#include "app/AppHost.h"
#include "app/screens/CameraScreenFactory.h"
#include "app/screens/CameraVC.h"
#include "app/screens/PlaceholderVC.h"
#include "capture/FileCamera.h"
#include "tests/app/AppTestFixture.h"
#include "tests/support/CameraMedia.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using namespace gurnbox::testing;
using test::CameraMedia;
using test::quadrantColour;

namespace {

// Records each photo and whether the presenter still had a screen presented when that photo
// arrived; presenter must be set before any photo comes, because it is dereferenced.
struct PhotoListener : QObject, CameraDeleagte {
    QList<EffectImage> photos;
    QList<bool> cameraStillShown;
    ParentViewController* presenter = nullptr;
    void didSelectPhoto(const EffectImage& image) override
    {
        photos << image;
        cameraStillShown << (presenter->presentedViewController() != nullptr);
    }
};

class CameraVCTest : public AppFixture {
protected:
    // Pushes a placeholder screen onto the launched app's root stack to serve as the camera's
    // presenter.
    void SetUp() override
    {
        AppFixture::SetUp();
        launchPastOnboarding();
        presenter = new PlaceholderVC(*app, "PhotosVC", "Photos", "");
        rootStack()->pushViewController(presenter, false);
        listener.presenter = presenter;
    }
    CameraVC* open(CameraBackend& backend)
    {
        auto* camera = new CameraVC(*app, backend);
        // The listener is passed for both arguments.
        camera->setDelegate(&listener, &listener);
        presenter->present(camera, true);
        queue.advance(1);
        // EXPECT rather than ASSERT, because gtest's fatal assertions need a void function and
        // this one returns the camera.
        EXPECT_TRUE(QTest::qWaitFor([&] { return camera->isRunning(); }, 5000));
        return camera;
    }
    // Lets the camera's answer arrive; the screen is dismissed then.
    bool waitUntilDismissed()
    {
        return QTest::qWaitFor([&] { return presenter->presentedViewController() == nullptr; }, 5000);
    }

    CameraMedia media;
    PlaceholderVC* presenter = nullptr;
    PhotoListener listener;
};

} // namespace

TEST_F(CameraVCTest, TheShutterHandsOnTheProcessedPhotoOnlyAfterTheScreenHasGone)
{
    // One round on the front camera and one after switching to the back camera; each round builds
    // a new backend and a new screen.
    for (const bool back : {false, true}) {
        FileCameraBackend backend(media.picture());
        CameraVC* camera = open(backend);
        EXPECT_TRUE(camera->previewMirrored()) << "starts on the front camera";
        if (back) {
            // Switching restarts the capture, so the test waits for it to run again before
            // pressing the shutter.
            camera->btnReverseCamera();
            EXPECT_FALSE(camera->previewMirrored());
            ASSERT_TRUE(QTest::qWaitFor([&] { return camera->isRunning(); }, 5000));
        }
        listener.photos.clear();
        camera->btnCameraClick();
        ASSERT_TRUE(waitUntilDismissed());
        // The screen has already gone but the photo is still waiting on the virtual queue;
        // advancing it half a unit delivers the photo.
        EXPECT_TRUE(listener.photos.isEmpty()) << "not before the dismissal has finished";
        queue.advance(0.5);
        ASSERT_EQ(listener.photos.size(), 1);
        // False means the camera was no longer presented when the delegate got the photo.
        EXPECT_FALSE(listener.cameraStillShown.last());
        const EffectImage& photo = listener.photos.first();
        EXPECT_EQ(photo.orientation(), ImageOrientation::Up);
        EXPECT_EQ(photo.pixelSize(), QSize(CameraMedia::width, CameraMedia::height));
        // The front camera's photo comes out mirrored and the back camera's upright.
        EXPECT_EQ(test::quadrantCorners(photo.bitmap()), back ? test::uprightQuadrants : test::mirroredQuadrants);
        // Moves the virtual clock further on before the next round opens a new camera.
        queue.advance(1);
    }
}

TEST_F(CameraVCTest, ClosingNeverCallsTheDelegate)
{
    FileCameraBackend backend(media.picture());
    CameraVC* camera = open(backend);
    // Even with a photo on its way.
    camera->btnCameraClick();
    camera->btnClose();
    // Closing dismisses the camera at once, without waiting for the queue.
    EXPECT_EQ(presenter->presentedViewController(), nullptr);
    // Waits in real time and on the virtual clock, so that a late photo would have had both kinds
    // of time to arrive.
    QTest::qWait(300);
    queue.advance(2);
    EXPECT_TRUE(listener.photos.isEmpty());
}

TEST_F(CameraVCTest, APickedPictureKeepsItsOrientationTagAndAnUnreadableOneKeepsTheScreen)
{
    FileCameraBackend backend(media.picture());
    CameraVC* camera = open(backend);
    QSignalSpy unreadable(camera, &CameraVC::pickedImageUnreadable);
    // A text file cannot be read as an image: the signal fires and the camera stays presented.
    camera->didPickImage(QUrl::fromLocalFile(media.textFile()));
    ASSERT_TRUE(unreadable.wait(5000));
    EXPECT_EQ(presenter->presentedViewController(), camera);

    camera->didPickImage(QUrl::fromLocalFile(media.exifPicture()));
    ASSERT_TRUE(waitUntilDismissed());
    queue.advance(0.5);
    ASSERT_EQ(listener.photos.size(), 1);
    EXPECT_EQ(listener.photos[0].orientation(), ImageOrientation::Right) << "handed on as delivered";
    // Tagged Right, so width and height are swapped compared with the plain picture.
    EXPECT_EQ(listener.photos[0].pixelSize(), QSize(CameraMedia::height, CameraMedia::width));
}

TEST_F(CameraVCTest, TorchAndTopBar)
{
    FileCameraBackend backend(media.picture());
    CameraVC* camera = open(backend);
    // 106 on the default phone and 73 on the "667" profile below.
    EXPECT_EQ(camera->cnHeightOfHeader(), 106) << "the default phone has a notch";
    camera->btnFlash();
    EXPECT_TRUE(camera->isFlashOn());
    // The flash button drives the back camera's torch.
    EXPECT_TRUE(backend.torchOn("back"));
    camera->btnClose();
    queue.advance(1);

    // This global profile change lasts only until the next test's SetUp restores the default
    // phone.
    DeviceValues::setProfile(*DeviceProfile::named("667"));
    auto* plain = new CameraVC(*app, backend);
    presenter->present(plain, false);
    EXPECT_EQ(plain->cnHeightOfHeader(), 73);
    EXPECT_FALSE(plain->isFlashOn()) << "a new camera screen starts with the flag cleared";
}

TEST_F(CameraVCTest, ThePhotoSourceGetsThisScreenFromTheFactory)
{
    CameraBackend::setShared(std::make_unique<FileCameraBackend>(media.picture()));
    // The factory makes a CameraVC from the shared backend; install({}) right after make replaces
    // the installed maker.
    CameraVC::installInCameraScreenFactory();
    QList<EffectImage> handed;
    auto receiver = std::make_unique<QObject>();
    auto* screen = CameraScreenFactory::make(*app, receiver.get(), [&](const EffectImage& photo) { handed << photo; });
    CameraScreenFactory::install({});
    auto* camera = qobject_cast<CameraVC*>(screen);
    ASSERT_NE(camera, nullptr);
    presenter->present(camera, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera->isRunning(); }, 5000));
    camera->btnCameraClick();
    ASSERT_TRUE(waitUntilDismissed());
    queue.advance(0.5);
    ASSERT_EQ(handed.size(), 1);
    // The factory's camera starts on the front camera as well, so the photo is mirrored.
    EXPECT_EQ(test::quadrantCorners(handed[0].bitmap()), test::mirroredQuadrants);

    // A receiver that has gone gets nothing.
    CameraVC::installInCameraScreenFactory();
    camera = qobject_cast<CameraVC*>(
        CameraScreenFactory::make(*app, receiver.get(), [&](const EffectImage& photo) { handed << photo; }));
    CameraScreenFactory::install({});
    presenter->present(camera, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return camera->isRunning(); }, 5000));
    camera->btnCameraClick();
    ASSERT_TRUE(waitUntilDismissed());
    // The receiver is destroyed after the dismissal but before the queue delivers, so the count
    // stays at 1.
    receiver.reset();
    queue.advance(0.5);
    EXPECT_EQ(handed.size(), 1);
    queue.advance(1);
    // Clears the shared backend so that it does not reach later tests.
    CameraBackend::setShared(nullptr);
}

// The real window: the preview fills the screen mirrored, Space takes the
// photo, Escape closes.
class CameraWindowTest : public ::testing::Test {
protected:
    // Uses the real window and the shared main queue instead of a virtual one, so the test waits
    // in real time rather than advancing a clock.
    void SetUp() override
    {
        preferences = std::make_unique<PreferencesStore>(dir.filePath("preferences.json"));
        library = std::make_unique<SavedPhotoStore>(*preferences, ImageFileStore(dir.filePath("Documents")));
        auto app = std::make_unique<TestAppDelegate>(
            AppServices{&MainQueue::shared(), preferences.get(), &NotificationCenter::shared(), library.get()});
        host = std::make_unique<AppHost>(std::move(app), DeviceProfile::defaultPhone());
        ASSERT_TRUE(host->launch());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host->window()));
        // The top-most screen after launch presents the camera.
        presenter = topMostScreen(host->appWindow().rootViewController());
        listener.presenter = presenter;
    }
    void TearDown() override { host.reset(); }

    CameraVC* open()
    {
        auto* camera = new CameraVC(host->app(), backend);
        camera->setDelegate(&listener, &listener);
        presenter->present(camera, false);
        host->window()->requestActivate();
        // Waits for the first preview frame; the extra 400 ms let it be drawn before the window is
        // grabbed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !camera->previewFrame().isNull(); }, 5000));
        QTest::qWait(400);
        return camera;
    }

    QTemporaryDir dir;
    CameraMedia media;
    // media is declared above backend, so it is already constructed when this initialiser calls
    // media.picture().
    FileCameraBackend backend{media.picture()};
    std::unique_ptr<PreferencesStore> preferences;
    std::unique_ptr<SavedPhotoStore> library;
    std::unique_ptr<AppHost> host;
    ParentViewController* presenter = nullptr;
    PhotoListener listener;
};

TEST_F(CameraWindowTest, ThePreviewFillsTheScreenMirroredAndTheKeysWork)
{
    open();
    const QImage shown = host->window()->grabWindow();
    const int y = int(shown.height() * 0.35); // below the top bar, in the upper quarters
    // Because of the mirror, the left upper quarter shows green and the right upper quarter red.
    EXPECT_EQ(quadrantColour(shown, shown.width() / 4, y), "green") << "front camera shown as a mirror";
    EXPECT_EQ(quadrantColour(shown, shown.width() * 3 / 4, y), "red");
    EXPECT_EQ(quadrantColour(shown, shown.width() / 4, int(shown.height() * 0.7)), "yellow");

    QTest::keyClick(host->window(), Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return listener.photos.size() == 1; }, 5000));
    EXPECT_EQ(presenter->presentedViewController(), nullptr);

    open();
    QTest::keyClick(host->window(), Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return presenter->presentedViewController() == nullptr; }, 3000));
    // Lets any late photo arrive before the count is checked.
    QTest::qWait(500);
    EXPECT_EQ(listener.photos.size(), 1) << "Escape closes without a photo";
}
