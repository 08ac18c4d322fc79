// gurnbox snap --effect and gurnbox live on the file camera: what the booth
// shows live is what the still path makes.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/EffectImage.h"
#include "tests/support/CliRunner.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::runCli;

namespace {

// Before each test the fixture saves a 320x240 gradient as the file camera's picture. camera()
// builds an environment for the child process that points GURNBOX_CAMERA at that file and selects
// Qt's ffmpeg media backend.
class BoothCommands : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::gradientImage(320, 240).save(picture)); }
    QProcessEnvironment camera() const
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GURNBOX_CAMERA", picture);
        environment.insert("QT_MEDIA_BACKEND", "ffmpeg");
        return environment;
    }
    QTemporaryDir dir;
    // picture is built from dir, so dir must be declared first, because members are initialised in
    // declaration order.
    QString picture = dir.filePath("face.png");
};

} // namespace

// Each case snaps through the CLI with an effect and applies the same effect with apply to the
// picture that camera shows, then compares the two results.
TEST_F(BoothCommands, ASnapThroughADistortionMatchesApplyingItToThePictureTheCameraShows)
{
    // Shader distortions and mesh warps (drawn for portrait camera frames),
    // by class and display name; the front camera's picture is mirrored.
    const QImage upright = test::gradientImage(320, 240).convertToFormat(QImage::Format_RGBA8888);
    const QString mirrored = dir.filePath("mirrored.png");
    // mirrored(true, false) flips left to right only; the front-camera cases compare against this
    // file.
    ASSERT_TRUE(upright.mirrored(true, false).save(mirrored));
    // Cases name effects by class name and by display name, and run each on the back camera
    // (upright picture) and the front camera (mirrored picture).
    const struct {
        QString effect, camera, pictureShown;
    } cases[] = {
        {"LFFBigNoseEffect", "back", picture}, {"Bigmouth", "back", picture},   {"Big Nose", "back", picture},
        {"Puppy Face", "back", picture},       {"Big Nose", "front", mirrored}, {"Puppy Face", "front", mirrored},
        {"Bigmouth", "front", mirrored},
    };
    for (const auto& c : cases) {
        const std::string name = (c.effect + " from the " + c.camera + " camera").toStdString();
        const QString snapped = dir.filePath("snap.png"), applied = dir.filePath("apply.png");
        // Only snap needs the camera environment; apply reads its input file and runs in the
        // default environment.
        const auto snap = runCli({"snap", "--camera", c.camera, "--effect", c.effect, "-o", snapped}, camera());
        ASSERT_EQ(snap.exitCode, 0) << name << ": " << snap.err.toStdString();
        const auto apply = runCli({"apply", "--effect", c.effect, c.pictureShown, "-o", applied});
        ASSERT_EQ(apply.exitCode, 0) << name << ": " << apply.err.toStdString();
        const QImage a = EffectImage::load(snapped)->bitmap().convertToFormat(QImage::Format_RGBA8888);
        const QImage b = EffectImage::load(applied)->bitmap().convertToFormat(QImage::Format_RGBA8888);
        EXPECT_EQ(a.size(), QSize(320, 240)) << name << ": full size";
        // Snap and apply may differ by at most 2 in any channel, which allows for rounding between
        // the live path and the still path.
        EXPECT_LE(test::maxChannelDifference(a, b), 2) << name;
        const QImage shown = EffectImage::load(c.pictureShown)->bitmap().convertToFormat(QImage::Format_RGBA8888);
        // A difference over 20 from the undistorted picture shows the effect changed the pixels,
        // so an effect that does nothing cannot pass just because both outputs match.
        EXPECT_GT(test::maxChannelDifference(a, shown), 20) << name << ": the distortion did something";
    }
    // A misspelt effect is a usage error, exit 2, and the message offers the nearest names.
    const auto unknown = runCli({"snap", "--effect", "Big Nosy", "-o", dir.filePath("x.png")}, camera());
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.contains("nearest")) << unknown.err.toStdString();
}

// live runs the camera for --seconds and prints a JSON report of frames, rate, elapsed time,
// dropped frames and the effects in the chain. The test covers a single effect, face following,
// the grid, and bad options.
TEST_F(BoothCommands, LiveReportsFramesOfTheBoothChainAndOfTheGrid)
{
    const auto single =
        runCli({"live", "--effect", "LFFBigNoseEffect", "--seconds", "1", "--size", "195x422", "--json"}, camera());
    ASSERT_EQ(single.exitCode, 0) << single.err.toStdString();
    const QJsonObject report = QJsonDocument::fromJson(single.out.toUtf8()).object();
    EXPECT_GT(report.value("frames").toInt(), 0);
    EXPECT_GT(report.value("fps").toDouble(), 0);
    EXPECT_NEAR(report.value("seconds").toDouble(), 1, 0.5);
    // toInt(-1) makes a missing "dropped" key read as -1 and fail, while zero dropped frames
    // passes.
    EXPECT_GE(report.value("dropped").toInt(-1), 0);
    EXPECT_EQ(report.value("effects").toArray(), QJsonArray{"LFFBigNoseEffect"});

    // Following faces: the same report; without the face model, one line
    // says so and the effects keep their fixed positions.
    for (const QString& model : {QString(), dir.filePath("missing.dat")}) {
        auto environment = camera();
        if (!model.isEmpty())
            environment.insert("GURNBOX_FACE_MODEL", model);
        const auto followed = runCli(
            {"--data", dir.filePath("data"), "live", "--effect", "Big Nose", "--faces", "--seconds", "1", "--json"},
            environment);
        ASSERT_EQ(followed.exitCode, 0) << followed.err.toStdString();
        const QJsonObject followedReport = QJsonDocument::fromJson(followed.out.toUtf8()).object();
        EXPECT_GT(followedReport.value("frames").toInt(), 0);
        EXPECT_TRUE(followedReport.value("faces").toBool());
        // count() of the phrase pins the warning to one line, not one per frame.
        EXPECT_EQ(followed.err.count("face model missing"), model.isEmpty() ? 0 : 1) << followed.err.toStdString();
    }

    const auto grid = runCli({"live", "--grid", "--seconds", "1", "--json"}, camera());
    ASSERT_EQ(grid.exitCode, 0) << grid.err.toStdString();
    const QJsonObject gridReport = QJsonDocument::fromJson(grid.out.toUtf8()).object();
    // --grid reports four effects in its "effects" array.
    EXPECT_EQ(gridReport.value("effects").toArray().size(), 4);
    EXPECT_GT(gridReport.value("frames").toInt(), 0);

    // Each bad set of options is a usage error, exit 2: a size that is not a size, zero seconds,
    // --grid together with --effect, and an unknown effect.
    for (const QStringList& bad : {QStringList{"--size", "big"}, QStringList{"--seconds", "0"},
                                   QStringList{"--grid", "--effect", "Bigmouth"}, QStringList{"--effect", "Nope"}})
        EXPECT_EQ(runCli(QStringList{"live"} + bad, camera()).exitCode, 2) << bad.join(' ').toStdString();
    // The lambda copies the camera environment and points the camera at a file that does not
    // exist. Exit 1 rather than 2 marks a failure at run time, not a usage error.
    const auto noCamera = runCli({"live", "--seconds", "1"}, [&] {
        auto environment = camera();
        environment.insert("GURNBOX_CAMERA", dir.filePath("missing.png"));
        return environment;
    }());
    EXPECT_EQ(noCamera.exitCode, 1);
}
