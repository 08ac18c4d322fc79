// The file-backed camera: what it accepts, the frames it plays and the stills
// it takes, through the same device interface the screens use.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <atomic>
#include <cmath>
#include <mutex>

#include "capture/FileCamera.h"
#include "platform/Log.h"
#include "tests/support/CameraMedia.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::CameraMedia;
using test::quadrantColour;

namespace {

// Frames and stills of one opened camera, collected on the test's thread.
struct Recorder {
    // The frame handler appends under this mutex and count() and last() read under it, so the test
    // never sees the list half changed; a test that walks frames directly must take the lock
    // itself.
    std::mutex mutex;
    QList<CameraFrame> frames;
    // The handler captures this, so frames are recorded only from this call on, and the Recorder
    // has to stay alive while the device can still deliver.
    void attach(CameraDevice& device)
    {
        device.setFrameHandler([this](const CameraFrame& frame) {
            std::lock_guard lock(mutex);
            frames << frame;
        });
    }
    int count()
    {
        std::lock_guard lock(mutex);
        return int(frames.size());
    }
    // QList::last() needs a non-empty list, so callers first wait until count() is above zero or
    // has reached a known number.
    CameraFrame last()
    {
        std::lock_guard lock(mutex);
        return frames.last();
    }
};

// Asks for one still and waits up to 5 s for the answer; it returns nullopt both when the camera
// answers with no picture and when it never answers, and only the second case also fails the
// EXPECT. usedFlash is copied out only when flashUsed is given.
std::optional<EffectImage> still(CameraDevice& device, bool flash = false, bool* flashUsed = nullptr)
{
    std::optional<EffectImage> photo;
    // The callback writes the locals photo and answered by reference, so this function must not
    // return before the callback has run; the wait below ensures that.
    std::atomic<bool> answered = false;
    device.capturePhoto(PhotoSettings{flash}, [&](std::optional<EffectImage> taken, bool usedFlash) {
        photo = std::move(taken);
        if (flashUsed)
            *flashUsed = usedFlash;
        answered = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(answered); }, 5000));
    return photo;
}

// Opens the named camera with the preset and starts it; it returns nullptr only when open() fails.
// A start that reports an error still returns the device, and only the EXPECTs below flag it.
std::unique_ptr<CameraDevice> started(FileCameraBackend& backend, const QString& id,
                                      SessionPreset preset = SessionPreset::Photo)
{
    auto opened = backend.open(*backend.camera(id), preset);
    if (!opened)
        return nullptr;
    auto device = std::move(opened).value();
    std::atomic<bool> done = false;
    // This is not left empty, so a start callback that never runs cannot pass the check that the
    // error is empty.
    QString error = "unanswered";
    device->start([&](const QString& e) {
        error = e;
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return bool(done); }, 5000));
    EXPECT_EQ(error, QString());
    return device;
}

} // namespace

// Each case gets a new backend under its own LogCapture. Usable media must give exactly the two
// fixed cameras and log nothing. Refused media must give no media, no cameras and exactly one
// line, "File camera: cannot use <path>: <reason>".
TEST(FileCamera, AcceptsPicturesFoldersAndVideosAndRefusesTheRestWithALine)
{
    CameraMedia media;
    QFile unreadable(media.path("locked.png"));
    ASSERT_TRUE(unreadable.open(QIODevice::WriteOnly));
    unreadable.close();
    // Clearing every permission bit makes the empty file unreadable, except for root. Root can
    // still read it, and then the empty file is refused as neither kind of media, so the expected
    // reason depends on canLock.
    unreadable.setPermissions({});
    const bool canLock = !QFileInfo(unreadable.fileName()).isReadable(); // root reads everything
    QDir().mkpath(media.path("empty"));

    const struct {
        QString path;
        std::optional<FileCameraMedia::Kind> kind;
        QString reason;
    } cases[] = {
        {media.picture(), FileCameraMedia::Kind::Pictures, {}},
        {media.folder(), FileCameraMedia::Kind::Pictures, {}},
        {media.video(), FileCameraMedia::Kind::Video, {}},
        {media.path("missing.png"), std::nullopt, "no such file or folder"},
        {media.textFile(), std::nullopt, "neither a picture, a video nor a folder of pictures"},
        {media.path("empty"), std::nullopt, "the folder holds no pictures"},
        {unreadable.fileName(), std::nullopt,
         canLock ? "not readable" : "neither a picture, a video nor a folder of pictures"},
    };
    for (const auto& c : cases) {
        // An empty path here means media.video() could not produce the clip.
        ASSERT_FALSE(c.path.isEmpty()) << "ffmpeg could not make the test video (tools/setup.sh installs it)";
        LogCapture log;
        FileCameraBackend backend(c.path);
        if (c.kind) {
            ASSERT_TRUE(backend.media()) << c.path.toStdString();
            EXPECT_EQ(backend.media()->kind, *c.kind) << c.path.toStdString();
            const auto cameras = backend.cameras();
            ASSERT_EQ(cameras.size(), 2);
            EXPECT_EQ(cameras[0].id, "front");
            EXPECT_EQ(cameras[0].position, CameraPosition::Front);
            EXPECT_FALSE(cameras[0].hasTorch);
            EXPECT_EQ(cameras[1].id, "back");
            EXPECT_EQ(cameras[1].position, CameraPosition::Back);
            EXPECT_TRUE(cameras[1].hasTorch);
            EXPECT_TRUE(log.lines().isEmpty());
        } else {
            EXPECT_FALSE(backend.media());
            EXPECT_TRUE(backend.cameras().isEmpty());
            EXPECT_EQ(log.lines(), QStringList{QStringLiteral("File camera: cannot use %1: %2").arg(c.path, c.reason)});
        }
    }
    // The folder media holds three pictures; the loop test below relies on that count.
    EXPECT_EQ(FileCameraBackend(media.folder()).media()->pictures.size(), 3);
}

// At 30 frames a second, 2000 × 1500 is scaled for frames to 1440 × 1080, which keeps 4:3 at the
// 1440 limit, while the still keeps the full 2000 × 1500.
TEST(FileCamera, PlaysAPictureAtThirtyFramesASecondAndStillsAtFullSize)
{
    CameraMedia media;
    // 2000 × 1500: the photo preset's frames are at most 1440 wide.
    const QString large = media.path("large.png");
    ASSERT_TRUE(test::quadrantImage(2000, 1500).save(large));
    FileCameraBackend backend(large);
    auto device = started(backend, "back");
    ASSERT_TRUE(device);
    Recorder recorder;
    recorder.attach(*device);
    QTest::qWait(1000);
    // About 30 in a second; a busy machine delivers a few less.
    EXPECT_GE(recorder.count(), 20);
    EXPECT_LE(recorder.count(), 32);
    const CameraFrame frame = recorder.last();
    EXPECT_EQ(frame.image.size(), QSize(1440, 1080));
    // Frame times are whole multiples of 1/30 s: for example, 0.5 s × 30 = 15.
    EXPECT_NEAR(frame.seconds * 30, std::round(frame.seconds * 30), 1e-9);

    const auto photo = still(*device);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->pixelSize(), QSize(2000, 1500));
    EXPECT_EQ(quadrantColour(photo->bitmap(), 10, 10), "red");

    // The 100 ms wait lets a frame already on its way arrive. After that the count must stay the
    // same for 200 ms, so a stopped device delivers no more frames.
    device->stop();
    QTest::qWait(100);
    EXPECT_FALSE(device->isRunning());
    const int afterStop = recorder.count();
    QTest::qWait(200);
    EXPECT_EQ(recorder.count(), afterStop);
    EXPECT_FALSE(still(*device)) << "a stopped camera takes no picture";
}

// The turn is applied to the pixels. Frames and the still are both width × height with the
// quadrants in upright places, and the still's orientation is Up rather than carrying the tag.
TEST(FileCamera, ExifTurnedPicturesComeOutUpright)
{
    CameraMedia media;
    FileCameraBackend backend(media.exifPicture());
    auto device = started(backend, "back");
    ASSERT_TRUE(device);
    Recorder recorder;
    recorder.attach(*device);
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.count() > 0; }, 3000));
    const QImage frame = recorder.last().image;
    EXPECT_EQ(frame.size(), QSize(CameraMedia::width, CameraMedia::height));
    EXPECT_EQ(quadrantColour(frame, 5, 5), "red");
    EXPECT_EQ(quadrantColour(frame, CameraMedia::width - 5, 5), "green");
    const auto photo = still(*device);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->orientation(), ImageOrientation::Up);
    EXPECT_EQ(photo->pixelSize(), QSize(CameraMedia::width, CameraMedia::height));
    EXPECT_EQ(quadrantColour(photo->bitmap(), CameraMedia::width - 5, CameraMedia::height - 5), "yellow");
}

TEST(FileCamera, AFolderPlaysItsPicturesInTurnInALoop)
{
    CameraMedia media;
    FileCameraBackend backend(media.folder());
    auto device = started(backend, "front");
    ASSERT_TRUE(device);
    Recorder recorder;
    recorder.attach(*device);
    // Seven frames of a three-picture folder cover more than two turns of the loop.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.count() >= 7; }, 3000));
    std::lock_guard lock(recorder.mutex);
    QStringList seen;
    for (const auto& frame : recorder.frames)
        seen << quadrantColour(frame.image, 1, 1);
    // Frames follow each other 1/30 s apart and the colours go round.
    for (int i = 1; i < seen.size(); ++i) {
        // The step is the number of 1/30 s periods between two recorded frames. When a frame is
        // skipped the step is 2, so red (0) is followed by blue (2), since (0 + 2) % 3 = 2.
        const int step = int(std::lround((recorder.frames[i].seconds - recorder.frames[i - 1].seconds) * 30));
        const QStringList order{"red", "green", "blue"};
        EXPECT_EQ(order.indexOf(seen[i]), (order.indexOf(seen[i - 1]) + step) % 3) << i;
    }
}

TEST(FileCamera, PlaysAVideoInALoopWithStillsAtTheVideosSize)
{
    CameraMedia media;
    const QString video = media.video(320, 240);
    ASSERT_FALSE(video.isEmpty()) << "ffmpeg could not make the test video";
    FileCameraBackend backend(video);
    // The HD preset does not enlarge the 320 × 240 clip; the frames below keep the video's own
    // size.
    auto device = started(backend, "front", SessionPreset::Hd1280x720);
    ASSERT_TRUE(device);
    Recorder recorder;
    recorder.attach(*device);
    // The clip lasts 2 s: frames still come after 3 s.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.count() > 0; }, 5000));
    // After 3 s the 2 s clip has ended once. More than 5 frames in the next 500 ms, where about 15
    // are due at 30 a second, shows that it went round again.
    QTest::qWait(3000);
    const int before = recorder.count();
    QTest::qWait(500);
    EXPECT_GT(recorder.count(), before + 5);
    const QImage frame = recorder.last().image;
    EXPECT_EQ(frame.size(), QSize(320, 240));
    EXPECT_EQ(quadrantColour(frame, 20, 20), "red");
    EXPECT_EQ(quadrantColour(frame, 300, 220), "yellow");
    const auto photo = still(*device);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->pixelSize(), QSize(320, 240));
}

// The backend may refuse the file at construction, and then only the log line is checked. If it
// takes the file for a video by its name, playback must log "cannot play <path>", the device must
// stop, and no still is given.
TEST(FileCamera, AFileThatLooksLikeAVideoButIsNotFailsWithALine)
{
    CameraMedia media;
    const QString fake = media.path("broken.mp4");
    QFile file(fake);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    LogCapture log;
    FileCameraBackend backend(fake);
    if (!backend.media()) {
        // Not even taken for a video: the line says so.
        EXPECT_TRUE(log.containsPrefix("File camera: cannot use"));
        return;
    }
    auto opened = backend.open(*backend.camera("front"), SessionPreset::Photo);
    ASSERT_TRUE(opened);
    auto device = std::move(opened).value();
    // The device is started without a callback, so the failure is seen only through the log and
    // isRunning().
    device->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.containsPrefix("File camera: cannot play " + fake); }, 5000))
        << log.lines().join('\n').toStdString();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !device->isRunning(); }, 2000));
    EXPECT_FALSE(still(*device));
}

// The backend keeps the torch state per camera id. Setting it on the front camera returns an error
// and leaves it off.
TEST(FileCamera, OnlyTheBackCameraHasATorchAndItsStateIsKept)
{
    CameraMedia media;
    FileCameraBackend backend(media.picture());
    EXPECT_EQ(backend.setTorch("front", true).error(), "this camera has no torch");
    EXPECT_FALSE(backend.torchOn("front"));
    EXPECT_TRUE(backend.setTorch("back", true));
    EXPECT_TRUE(backend.torchOn("back"));
    EXPECT_TRUE(backend.setTorch("back", false));
    EXPECT_FALSE(backend.torchOn("back"));
    EXPECT_EQ(backend.defaultCamera()->id, "back");

    // Flash: the back camera uses it when asked, the front one cannot.
    for (const char* id : {"front", "back"}) {
        auto device = started(backend, id);
        ASSERT_TRUE(device);
        Recorder recorder;
        recorder.attach(*device);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recorder.count() > 0; }, 3000));
        bool flashUsed = false;
        ASSERT_TRUE(still(*device, true, &flashUsed));
        // A still with flash asked for reports the flash as used only on the back camera.
        EXPECT_EQ(flashUsed, QString(id) == "back") << id;
    }
}
