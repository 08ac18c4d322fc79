// The still camera's rules apart from its screen: which camera, mirroring,
// the torch of the default device, and the console lines of each failure.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "capture/FrameMailbox.h"
#include "capture/PhotoCamera.h"
#include "platform/Log.h"
#include "tests/support/CameraBackends.h"
#include "tests/support/CameraMedia.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::CameraMedia;
using test::PartialFileCameras;

namespace {

// The pixel size of every picture CameraMedia makes; full-size photos must match it.
constexpr int W = CameraMedia::width;
constexpr int H = CameraMedia::height;

bool waitRunning(PhotoCamera& camera)
{
    return QTest::qWaitFor([&] { return camera.isRunning(); }, 5000);
}

// Both the photo callback and the photoFailed signal count as an answer, so a failure returns
// nullopt without failing here. Only no answer within 5 s fails the EXPECT.
std::optional<EffectImage> takePhoto(PhotoCamera& camera)
{
    std::optional<EffectImage> photo;
    bool answered = false;
    QObject::connect(&camera, &PhotoCamera::photoFailed, [&] { answered = true; });
    camera.takePhoto([&](const EffectImage& taken) {
        photo = taken;
        answered = true;
    });
    // A failed photo answers too; only silence is a fault.
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000)) << "the camera answers a photo request";
    return photo;
}

} // namespace

// setUp starts on the front camera. For both the plain and the EXIF-tagged picture, the front
// photo is upright, mirrored and full size, and after reverseCamera the back photo is upright and
// not mirrored.
TEST(PhotoCamera, FrontPhotosAreMirroredAndUprightBackPhotosOnlyUpright)
{
    CameraMedia media;
    for (const QString& source : {media.picture(), media.exifPicture()}) {
        FileCameraBackend backend(source);
        PhotoCamera camera(backend);
        camera.setUp();
        EXPECT_TRUE(camera.isUsingFrontCamera());
        EXPECT_EQ(camera.currentCamera()->id, "front");
        ASSERT_TRUE(waitRunning(camera));
        auto front = takePhoto(camera);
        ASSERT_TRUE(front) << source.toStdString();
        EXPECT_EQ(front->orientation(), ImageOrientation::Up);
        EXPECT_EQ(front->pixelSize(), QSize(W, H)) << "full size";
        EXPECT_EQ(test::quadrantCorners(front->bitmap()), test::mirroredQuadrants) << source.toStdString();

        camera.reverseCamera();
        EXPECT_FALSE(camera.isUsingFrontCamera());
        EXPECT_EQ(camera.currentCamera()->id, "back");
        ASSERT_TRUE(waitRunning(camera));
        auto back = takePhoto(camera);
        ASSERT_TRUE(back);
        EXPECT_EQ(test::quadrantCorners(back->bitmap()), test::uprightQuadrants) << source.toStdString();
    }
}

TEST(PhotoCamera, AMissingOrBrokenCameraLeavesThePreviousOneRunning)
{
    CameraMedia media;
    const struct {
        const char* trouble;
        QString line;
    } cases[] = {{"missing", "Camera not available."}, {"failing", "Error switching camera input: access denied"}};
    for (const auto& c : cases) {
        PartialFileCameras backend(media.picture());
        (QString(c.trouble) == "missing" ? backend.missing : backend.failing) << "back";
        PhotoCamera camera(backend);
        camera.setUp();
        ASSERT_TRUE(waitRunning(camera));
        LogCapture log;
        camera.reverseCamera();
        // Switching to the broken back camera logs exactly one line and keeps the front camera
        // running. The photo below is still mirrored, so it came from the front camera.
        EXPECT_EQ(log.lines(), QStringList{c.line}) << c.trouble;
        EXPECT_TRUE(camera.isRunning());
        EXPECT_TRUE(camera.isUsingFrontCamera()) << c.trouble;
        EXPECT_EQ(camera.currentCamera()->id, "front");
        auto photo = takePhoto(camera);
        ASSERT_TRUE(photo);
        EXPECT_EQ(test::quadrantCorners(photo->bitmap()), test::mirroredQuadrants)
            << "still the front camera's photo, " << c.trouble;
    }
}

// The torch is switched on the back camera, the default device, even while the front one is in
// use. The flash request then appears in the settings of the next photo.
TEST(PhotoCamera, TheTorchIsTheDefaultDevicesAndTheNextCaptureAsksForFlash)
{
    CameraMedia media;
    FileCameraBackend backend(media.picture());
    PhotoCamera camera(backend);
    camera.setUp();
    ASSERT_TRUE(waitRunning(camera));
    ASSERT_TRUE(camera.isUsingFrontCamera());

    // Each toggle flips both isFlashOn() and the back device's torch; the second toggle below
    // turns both off again.
    camera.toggleTorch();
    EXPECT_TRUE(camera.isFlashOn());
    EXPECT_TRUE(backend.torchOn("back")) << "the default (back) device's torch";
    EXPECT_FALSE(backend.torchOn("front"));
    ASSERT_TRUE(takePhoto(camera));
    ASSERT_TRUE(camera.lastPhotoSettings());
    EXPECT_TRUE(camera.lastPhotoSettings()->flash);

    camera.toggleTorch();
    EXPECT_FALSE(camera.isFlashOn());
    EXPECT_FALSE(backend.torchOn("back"));
    ASSERT_TRUE(takePhoto(camera));
    EXPECT_FALSE(camera.lastPhotoSettings()->flash);
}

// Each block has its own backend, camera and LogCapture, so no failure carries over into the next
// block.
TEST(PhotoCamera, FailuresAreTheirConsoleLinesAndChangeNothing)
{
    CameraMedia media;
    {
        // No default device with a torch.
        PartialFileCameras backend(media.picture());
        backend.missing << "back";
        PhotoCamera camera(backend);
        camera.setUp();
        LogCapture log;
        camera.toggleTorch();
        // The exact line, emoji included, is checked, and the flash stays off.
        EXPECT_EQ(log.lines(), QStringList{"❌ Torch not available."});
        EXPECT_FALSE(camera.isFlashOn());
    }
    {
        // No camera at all: the session never runs.
        PartialFileCameras backend(media.picture());
        backend.missing << "back"
                        << "front";
        PhotoCamera camera(backend);
        LogCapture log;
        camera.setUp();
        // The short waits let queued work run. The log must then hold the setUp line followed by
        // the photo line, in that order, and the callback must never be called.
        QTest::qWait(50);
        bool delivered = false;
        camera.takePhoto([&](const EffectImage&) { delivered = true; });
        QTest::qWait(50);
        EXPECT_EQ(log.lines(), (QStringList{"Camera not available.", "❌ Capture session not running."}));
        EXPECT_FALSE(delivered);
        EXPECT_FALSE(camera.currentCamera());
    }
    {
        // A picture that cannot be decoded: the device input fails to start.
        const QString broken = media.path("broken.png");
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A real PNG signature lets the backend accept the file by its header. Decoding only fails
        // when the device input starts, which logs the switching error and leaves the camera
        // stopped.
        file.write(QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(200, 'x')); // the signature, then nonsense
        file.close();
        LogCapture log;
        FileCameraBackend backend(broken);
        ASSERT_TRUE(backend.media()) << "a PNG header is enough to be taken for a picture";
        PhotoCamera camera(backend);
        camera.setUp();
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return log.containsPrefix("Error switching camera input: cannot read "); }, 3000))
            << log.lines().join('\n').toStdString();
        EXPECT_FALSE(camera.isRunning());
    }
}

// While a posted frame is still waiting for the receiver, later posts are dropped rather than
// queued or swapped in. Of the ten posts, only the first, time 0, arrives, and 9 are counted as
// dropped.
TEST(FrameMailbox, ABusyReceiverDropsFramesInsteadOfQueueingThem)
{
    QObject receiver;
    QList<double> received;
    FrameMailbox mailbox(&receiver, [&](const CameraFrame& frame) { received << frame.seconds; });
    // Ten frames while the receiver's thread does not get round to them.
    for (int i = 0; i < 10; ++i)
        mailbox.post({QImage(), double(i)});
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QList<double>{0});
    EXPECT_EQ(mailbox.dropped(), 9u);
    // Once it has taken one, the next gets through.
    mailbox.post({QImage(), 10});
    QCoreApplication::processEvents();
    EXPECT_EQ(received, (QList<double>{0, 10}));
}
