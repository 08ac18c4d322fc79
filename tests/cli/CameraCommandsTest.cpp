// gurnbox cameras and gurnbox snap on the file camera.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "capture/ExposureSettling.h"
#include "platform/EffectImage.h"
#include "tests/support/CameraMedia.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::CameraMedia;
using test::runCli;

namespace {

// camera(path) builds the child's environment for a given camera file. corners() loads a written
// picture, turns it upright, and reports its quadrant corners. media supplies the test pictures
// and scratch paths.
class CameraCommands : public ::testing::Test {
protected:
    QProcessEnvironment camera(const QString& path) const
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GURNBOX_CAMERA", path);
        environment.insert("QT_MEDIA_BACKEND", "ffmpeg");
        return environment;
    }
    QStringList corners(const QString& file) const
    {
        // upright() applies the picture's stored orientation, so the corners describe the picture
        // as shown, whatever orientation tag the file carries.
        return test::quadrantCorners(EffectImage::load(file)->upright().bitmap());
    }
    CameraMedia media;
};

} // namespace

// One picture file acts as two cameras, front then back. Only the back one reports a torch, and
// the front one's name contains the picture's file name.
TEST_F(CameraCommands, CamerasListsTheFileCameraAsJson)
{
    const auto result = runCli({"cameras", "--json"}, camera(media.picture()));
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonArray cameras = QJsonDocument::fromJson(result.out.toUtf8()).object().value("cameras").toArray();
    ASSERT_EQ(cameras.size(), 2);
    const QJsonObject front = cameras[0].toObject(), back = cameras[1].toObject();
    EXPECT_EQ(front.value("id").toString(), "front");
    EXPECT_EQ(front.value("position").toString(), "front");
    // toBool(true) as the fallback makes a missing "torch" key fail this check; the back camera's
    // check uses false for the same reason.
    EXPECT_EQ(front.value("torch").toBool(true), false);
    EXPECT_TRUE(front.value("name").toString().contains("quadrants.png"));
    EXPECT_EQ(back.value("position").toString(), "back");
    EXPECT_EQ(back.value("torch").toBool(false), true);

    // A file that is not a picture lists no cameras. The command still exits 0 and explains why on
    // standard error.
    const auto none = runCli({"cameras", "--json"}, camera(media.textFile()));
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(none.out.toUtf8()).object().value("cameras").toArray().size(), 0);
    EXPECT_TRUE(none.err.contains("File camera: cannot use")) << none.err.toStdString();
}

// Each snap must be full size once turned upright. Front-camera pictures are mirrored, and so are
// snaps with no --camera at all; back-camera pictures are upright.
TEST_F(CameraCommands, SnapTakesAFullSizeStillMirroredFromTheFrontCamera)
{
    const struct {
        QStringList options;
        QString file;
        QStringList corners;
    } cases[] = {
        {{}, "front.png", test::mirroredQuadrants},
        {{"--camera", "back", "--flash"}, "back.jpg", test::uprightQuadrants},
        {{"--camera", "front"}, "front.ppm", test::mirroredQuadrants},
    };
    for (const auto& c : cases) {
        const QString out = media.path(c.file);
        const auto result =
            runCli(QStringList{"snap"} + c.options + QStringList{"-o", out}, camera(media.exifPicture()));
        ASSERT_EQ(result.exitCode, 0) << c.file.toStdString() << ": " << result.err.toStdString();
        const auto written = EffectImage::load(out);
        ASSERT_TRUE(written) << c.file.toStdString();
        EXPECT_EQ(written->upright().pixelSize(), QSize(CameraMedia::width, CameraMedia::height));
        EXPECT_EQ(corners(out), c.corners) << c.file.toStdString();
    }
}

// Each failure exits with its code and message: 2 for usage, 1 for an unreadable camera or an
// output format that cannot be written. The unknown-camera message lists the cameras there are.
TEST_F(CameraCommands, SnapErrorsExitWithTheirCodes)
{
    const QString out = media.path("never.png");
    const struct {
        QString cameraFile;
        QStringList args;
        int exitCode;
        QString said;
    } cases[] = {
        {media.picture(), {"--camera", "side", "-o", out}, 2, "unknown camera \"side\"; cameras: front, back"},
        {media.picture(), {"--camera", "front"}, 2, "-o OUTPUT"},
        {media.textFile(), {"-o", out}, 1, "Camera not available."},
        {media.picture(), {"-o", media.path("never.gif")}, 1, "cannot write " + media.path("never.gif")},
    };
    for (const auto& c : cases) {
        const auto result = runCli(QStringList{"snap"} + c.args, camera(c.cameraFile));
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(c.said)) << result.err.toStdString();
    }
    // The PNG named by the first three cases must not exist afterwards.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CameraCommands, SnapLetsTheCameraBrightenAndNeverKeepsAnAllBlackPicture)
{
    // A camera that opens black and brightens, as webcams do.
    const QString fading = media.fadingVideo();
    ASSERT_FALSE(fading.isEmpty()) << "ffmpeg could not make the test video";
    // With no delay the picture is taken while the video is still black, and it is refused whether
    // or not an effect is applied. The default delay and 2.2 s let it brighten first. A negative
    // or non-numeric delay is a usage error.
    const struct {
        QStringList options;
        int exitCode;
        QString said;
    } cases[] = {
        {{}, 0, {}},
        {{"--camera", "back", "--effect", "Big Nose"}, 0, {}},
        {{"--delay", "2.2"}, 0, {}},
        {{"--delay", "0"}, 1, "all-black picture, so nothing was written"},
        {{"--delay", "0", "--effect", "Puppy Face"}, 1, "all-black picture"},
        {{"--delay", "-1"}, 2, "--delay wants seconds"},
        {{"--delay", "soon"}, 2, "--delay wants seconds"},
    };
    for (const auto& c : cases) {
        const std::string name = c.options.join(' ').toStdString();
        const QString out = media.path("snap.png");
        // Removing the last case's output means a case cannot pass on a file left from the case
        // before.
        QFile::remove(out);
        const auto result = runCli(QStringList{"snap"} + c.options + QStringList{"-o", out}, camera(fading));
        ASSERT_EQ(result.exitCode, c.exitCode) << name << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.said)) << name << ": " << result.err.toStdString();
        // A refused snap must leave no file at all.
        if (c.exitCode != 0) {
            EXPECT_FALSE(QFile::exists(out)) << name;
            continue;
        }
        // The quadrants at full strength, not a frame of the fade.
        const auto written = EffectImage::load(out);
        ASSERT_TRUE(written) << name;
        EXPECT_GT(meanBrightness(written->bitmap()), 100) << name;
    }
}
