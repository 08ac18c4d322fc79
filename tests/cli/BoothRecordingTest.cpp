// gurnbox record and gurnbox burst on the file camera: what the clips and
// the sheet hold, how they are kept in the library, and how they fail.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <unistd.h>

#include "capture/recording/BurstSheet.h"
#include "tests/support/CliRunner.h"
#include "tests/support/MediaProbe.h"
#include "tests/support/TestImages.h"

using namespace gurnbox;
using test::runCli;

namespace {

// Smooth enough that codec loss stays small, varied enough that a
// distortion shows.
QImage smoothFace(int width, int height)
{
    // Red rises with x and green with y. Blue swings around 128 by up to 100 with a period of
    // about 94 pixels (2π·15). At (0, 0) the colour is (0, 0, 128).
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixelColor(
                x, y,
                QColor(x * 255 / width, y * 255 / height, int(128 + 100 * std::sin(x / 15.0) * std::cos(y / 15.0))));
    return image;
}

// Gives the mean absolute difference per colour channel, with alpha ignored, over every pixel of
// a. b is scaled to a's size first, so pictures of different sizes still compare.
double meanDifference(const QImage& a, const QImage& b)
{
    const QImage x = a.convertToFormat(QImage::Format_RGBA8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBA8888).scaled(x.size());
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        // In RGBA8888 the bytes run R, G, B, A, so index i % 4 == 3 is alpha and is skipped.
        for (int i = 0; i < x.width() * 4; ++i)
            if (i % 4 != 3)
                sum += std::abs(int(p[i]) - int(q[i]));
    }
    // Divides by the pixel count times three channels: a 320x240 pair with every colour channel
    // off by 6 gives 6.0.
    return sum / (x.width() * x.height() * 3.0);
}

// Like the BoothCommands fixture but with smoothFace as the camera picture. camera(path) swaps in
// another picture when a path is given. gurnbox() puts --data on the front so that commands in one
// test share one library folder.
class BoothRecording : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(smoothFace(320, 240).save(picture)); }
    QProcessEnvironment camera(const QString& path = {}) const
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("GURNBOX_CAMERA", path.isEmpty() ? picture : path);
        environment.insert("QT_MEDIA_BACKEND", "ffmpeg");
        return environment;
    }
    test::CliResult gurnbox(const QStringList& args, const QProcessEnvironment& environment) const
    {
        return runCli(QStringList{"--data", dir.filePath("data")} + args, environment);
    }
    // Lists the library as JSON and returns the photos of the section whose category is "Booth",
    // or an empty array when there is no such section.
    QJsonArray boothPhotos() const
    {
        const auto listed = gurnbox({"library", "--json"}, camera());
        for (const auto section : QJsonDocument::fromJson(listed.out.toUtf8()).object()["sections"].toArray())
            if (section.toObject()["category"].toString() == "Booth")
                return section.toObject()["photos"].toArray();
        return {};
    }
    QTemporaryDir dir;
    QString picture = dir.filePath("face.png");
};

// GIF and WebP frames are read by index through QImageReader. Other files go to
// test::decodedVideoFrame together with the png path passed in.
QImage frameOf(const QString& file, int n, const QString& png)
{
    if (file.endsWith(".gif") || file.endsWith(".webp")) {
        QImageReader reader(file);
        reader.jumpToImage(n);
        return reader.read();
    }
    return test::decodedVideoFrame(file, n, png);
}

} // namespace

// A Bigmouth snap from the back camera is the reference. Each format then records the same effect,
// and the test checks its frame count, its timing, its size, and that its middle frame looks like
// the snap.
TEST_F(BoothRecording, EachFormatHasItsLengthAndFramesAndShowsTheShuttersPicture)
{
    const QString still = dir.filePath("still.png");
    const auto snap = runCli({"snap", "--camera", "back", "--effect", "Bigmouth", "-o", still}, camera());
    ASSERT_EQ(snap.exitCode, 0) << snap.err.toStdString();
    // The shutter still is the reference that each clip's middle frame is measured against.
    const QImage shutter(still);

    const struct {
        QString name;
        double seconds;
        int frames;
        double loss; // mean difference per channel the format may cost
    } cases[] = {
        {"clip.mp4", 1, 30, 4},
        {"clip.webm", 0.5, 15, 4},
        {"clip.gif", 1, 15, 12}, // dithered to 256 colours
        {"clip.webp", 1, 15, 6},
    };
    // Recording runs in real time: a loaded machine may drop a camera frame
    // (and says so), so the counts here are what the command reports and
    // the file holds; exact counts of a paced clip are in ClipWriterTest.
    static const QRegularExpression framesSaid(QStringLiteral(" (\\d+) frames,"));
    for (const auto& c : cases) {
        const QString out = dir.filePath(c.name);
        const auto record = runCli(
            {"record", "--camera", "back", "--effect", "Bigmouth", "--seconds", QString::number(c.seconds), "-o", out},
            camera());
        ASSERT_EQ(record.exitCode, 0) << c.name.toStdString() << ": " << record.err.toStdString();
        const int said = framesSaid.match(record.out).captured(1).toInt();
        // Accepts down to four fifths of the expected count: 24 of 30 for the MP4, 12 of 15 for
        // the others.
        EXPECT_GE(said, c.frames * 4 / 5) << record.out.toStdString() << record.err.toStdString();
        EXPECT_LE(said, c.frames) << record.out.toStdString();
        int frames = 0;
        double milliseconds = 0;
        if (c.name.endsWith(".gif") || c.name.endsWith(".webp")) {
            QImageReader reader(out);
            frames = reader.imageCount();
            // The sum stops at the first frame that fails to decode, so milliseconds covers only
            // the frames actually read.
            for (int i = 0; i < frames && reader.read().isNull() == false; ++i)
                milliseconds += reader.nextImageDelay();
            // libwebp folds a frame equal to the one before into it, and this
            // camera shows one picture; the GIF keeps each and loops for ever.
            if (c.name.endsWith(".gif")) {
                EXPECT_EQ(frames, said);
                EXPECT_EQ(QImageReader(out).loopCount(), -1) << "loops for ever";
            }
        } else {
            // probeVideo gives nb_read_frames as a string and duration in seconds, hence
            // toString().toInt() and the multiplication by 1000.
            const QJsonObject stream = test::probeVideo(out);
            frames = stream["nb_read_frames"].toString().toInt();
            milliseconds = stream["duration"].toDouble() * 1000;
            EXPECT_EQ(frames, said) << c.name.toStdString();
        }
        if (frames > 1) { // one picture alone has no timing
            // 70 ms of slack, about two frames at 30 frames a second.
            EXPECT_NEAR(milliseconds, c.seconds * 1000, 70) << c.name.toStdString();
        }
        // The middle frame, for example frame 15 of 30, avoids any start-up or end effects of the
        // clip.
        const QImage middle = frameOf(out, frames / 2, dir.filePath("middle.png"));
        ASSERT_EQ(middle.size(), QSize(320, 240)) << c.name.toStdString();
        const double fromShutter = meanDifference(middle, shutter);
        EXPECT_LT(fromShutter, c.loss) << c.name.toStdString();
        // The middle frame must also be at least 5 further from the undistorted picture than from
        // the shutter still, so a clip of the plain camera picture fails.
        EXPECT_GT(meanDifference(middle, QImage(picture)), fromShutter + 5)
            << "the distortion is in " << c.name.toStdString();
    }
}

// Records with --faces on a picture whose face is off centre. The last frame must match apply
// --faces on the same picture, not apply without faces, which puts the effect at its fixed place.
TEST_F(BoothRecording, WithFacesTheClipShowsTheDistortionFittedToTheFace)
{
    const QString face = dir.filePath("off-middle.png");
    ASSERT_TRUE(test::faceOffTheMiddle().save(face));
    // A shader lens and a mesh warp (fed the camera's frames turned).
    for (const QString effect : {"Bigmouth", "Puppy Face"}) {
        SCOPED_TRACE(effect.toStdString());
        const QString clip = dir.filePath("followed.mp4");
        const auto recorded = gurnbox(
            {"record", "--camera", "back", "--effect", effect, "--faces", "--seconds", "2", "-o", clip}, camera(face));
        ASSERT_EQ(recorded.exitCode, 0) << recorded.err.toStdString();
        // The last frame: the warp glides from its fixed place to the face
        // as the face is first found (later on a busy machine), then stays
        // on it. A busy machine also records fewer frames.
        const int frames = test::probeVideo(clip)["nb_read_frames"].toString().toInt();
        // A clip with no frames would make frames - 1 negative, so it stops here.
        ASSERT_GT(frames, 0);
        const QImage frame = frameOf(clip, frames - 1, dir.filePath("frame.png"));
        ASSERT_FALSE(frame.isNull());

        const QString fitted = dir.filePath("fitted.png"), fixed = dir.filePath("fixed.png");
        ASSERT_EQ(gurnbox({"apply", "--effect", effect, "--faces", face, "-o", fitted}, camera()).exitCode, 0);
        ASSERT_EQ(gurnbox({"apply", "--effect", effect, face, "-o", fixed}, camera()).exitCode, 0);
        // The last frame is measured against both placements of the effect: fitted to the face and
        // fixed.
        const double toFitted = meanDifference(frame, QImage(fitted)), toFixed = meanDifference(frame, QImage(fixed));
        EXPECT_LT(toFitted, 6) << "the warp where apply --faces puts it, within codec loss";
        // The frame must be at least twice as close to the fitted result as to the fixed one.
        EXPECT_GT(toFixed, 2 * toFitted) << toFitted << " against " << toFixed;
    }
}

// A mesh effect recorded from the back camera must come out in the same orientation and size as
// apply draws it on the same picture.
TEST_F(BoothRecording, AMeshDistortionIsRecordedUprightAsApplyDrawsIt)
{
    const QString face = dir.filePath("off-middle.png");
    ASSERT_TRUE(test::faceOffTheMiddle().save(face));
    const QString clip = dir.filePath("mesh.mp4");
    const auto recorded =
        gurnbox({"record", "--camera", "back", "--effect", "Big Nose", "--seconds", "1", "-o", clip}, camera(face));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err.toStdString();
    // Frame 15 is mid-clip for a one-second recording at the MP4's 30 frames a second.
    const QImage frame = frameOf(clip, 15, dir.filePath("frame.png"));
    ASSERT_EQ(frame.size(), QSize(480, 640)) << "a portrait camera frame stays portrait";
    const QString applied = dir.filePath("applied.png");
    ASSERT_EQ(gurnbox({"apply", "--effect", "Big Nose", face, "-o", applied}, camera()).exitCode, 0);
    EXPECT_LT(meanDifference(frame, QImage(applied)), 6);
}

// Each case must exit with its code and say its phrase, and no case may leave a file behind. Usage
// errors exit 2; runtime failures (no camera, no folder, a format that cannot be written) exit 1.
TEST_F(BoothRecording, ErrorsExitWithTheirCodesAndWriteNothing)
{
    const QString out = dir.filePath("never.mp4");
    const QString text = dir.filePath("notes.txt");
    // An empty text file; used as the camera, it gives "no camera found" with exit 1.
    QFile(text).open(QIODevice::WriteOnly);
    const struct {
        QStringList args;
        QString cameraFile;
        int exitCode;
        QString said;
    } cases[] = {
        {{"record", "--seconds", "1"}, {}, 2, "-o OUT.mp4"},
        {{"record", "--seconds", "1", "-o", dir.filePath("never.avi")}, {}, 2, ".mp4, .webm, .gif, .webp"},
        {{"record", "-o", out}, {}, 2, "--seconds S"},
        {{"record", "--seconds", "0.4", "-o", out}, {}, 2, "from 0.5 to 60"},
        {{"record", "--seconds", "61", "-o", out}, {}, 2, "from 0.5 to 60"},
        {{"record", "--seconds", "two", "-o", out}, {}, 2, "from 0.5 to 60"},
        {{"record", "--seconds", "1", "--effect", "Big Nosy", "-o", out}, {}, 2, "nearest"},
        {{"record", "--seconds", "1", "--camera", "side", "-o", out}, {}, 2, "unknown camera \"side\""},
        {{"record", "--seconds", "1", "-o", out}, text, 1, "no camera found"},
        {{"record", "--seconds", "1", "-o", dir.filePath("missing/clip.mp4")}, {}, 1, "no folder"},
        {{"burst"}, {}, 2, "-o SHEET"},
        {{"burst", "--effect", "Nope", "-o", dir.filePath("sheet.png")}, {}, 2, "nearest"},
        {{"burst", "-o", dir.filePath("sheet.png")}, text, 1, "no camera found"},
        {{"burst", "-o", dir.filePath("sheet.gif")}, {}, 1, "sheet.gif"},
    };
    for (const auto& c : cases) {
        // An empty cameraFile falls back to the fixture's picture.
        const auto result = runCli(c.args, camera(c.cameraFile));
        EXPECT_EQ(result.exitCode, c.exitCode) << c.args.join(' ').toStdString() << ": " << result.err.toStdString();
        EXPECT_TRUE(result.err.contains(c.said)) << c.args.join(' ').toStdString() << ": " << result.err.toStdString();
    }
    // Only the two files this test made remain, so no failed run left an output, not even a
    // partial one. Folders are not listed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), (QStringList{"face.png", "notes.txt"}));
}

// burst takes four stills through the effect, lays them on one sheet and, with --frames, also
// writes each still on its own as sheet-1.png to sheet-4.png.
TEST_F(BoothRecording, BurstWritesFourStillsOnASheetAndEachAlone)
{
    const QString sheet = dir.filePath("sheet.png"), frames = dir.filePath("frames");
    const auto burst =
        runCli({"burst", "--camera", "back", "--effect", "Bigmouth", "-o", sheet, "--frames", frames}, camera());
    ASSERT_EQ(burst.exitCode, 0) << burst.err.toStdString();
    const QImage written(sheet);
    // The layout worked out from a 320x240 picture gives the sheet's size and the four cell
    // rectangles that the written sheet is checked against.
    const BurstSheetLayout layout = BurstSheetLayout::forPicture({320, 240});
    EXPECT_EQ(written.size(), layout.sheetSize);
    for (int i = 0; i < 4; ++i) {
        const QImage alone(QDir(frames).filePath(QStringLiteral("sheet-%1.png").arg(i + 1)));
        ASSERT_EQ(alone.size(), QSize(320, 240)) << "picture " << i + 1 << " is full size";
        // Each cell cropped from the sheet must match its lone still within 1 on average.
        EXPECT_LT(meanDifference(written.copy(layout.cells[size_t(i)]), alone), 1) << "cell " << i;
        // Over 4 from the camera picture shows the distortion was applied to each still.
        EXPECT_GT(meanDifference(alone, QImage(picture)), 4) << "through the distortion";
    }
    // The pixel at (2, 2), near the sheet's corner, must be white.
    EXPECT_EQ(written.pixelColor(2, 2), QColor(Qt::white));
}

// Saves a GIF clip and then a burst to the library with --save. Each must be listed under Booth
// with its kind, keep its files, and lose its video file when deleted.
TEST_F(BoothRecording, ClipsAndBurstsKeptWithSaveAreListedWithTheirKind)
{
    const QString clip = dir.filePath("clip.gif");
    ASSERT_EQ(gurnbox({"record", "--seconds", "0.5", "--save", "-o", clip}, camera()).exitCode, 0);
    ASSERT_EQ(gurnbox({"burst", "--save", "-o", dir.filePath("sheet.jpg")}, camera()).exitCode, 0);

    const QJsonArray photos = boothPhotos();
    ASSERT_EQ(photos.size(), 2);
    // The test expects the burst, saved second, to be listed first.
    const QJsonObject burst = photos[0].toObject(), video = photos[1].toObject();
    EXPECT_EQ(burst["kind"].toString(), "burst");
    EXPECT_EQ(video["kind"].toString(), "video");
    // The file paths in the listing are relative to data/Documents inside the data folder.
    const QDir documents(dir.filePath("data/Documents"));
    const QString keptClip = documents.filePath(video["video"].toString());
    ASSERT_TRUE(QFile::exists(keptClip)) << keptClip.toStdString();
    QFile a(clip), b(keptClip);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compares byte for byte, so any re-encoding on save fails.
    EXPECT_EQ(a.readAll(), b.readAll()) << "the library keeps the clip as recorded";
    // A clip's entry carries a full-size image alongside its video file.
    EXPECT_EQ(QImage(documents.filePath(video["image"].toString())).size(), QSize(320, 240)) << "its thumbnail";
    EXPECT_EQ(QImage(documents.filePath(burst["image"].toString())).size(),
              BurstSheetLayout::forPicture({320, 240}).sheetSize);

    const auto listed = gurnbox({"library"}, camera());
    // The plain listing names the section with its count and shows each entry's kind.
    EXPECT_TRUE(listed.out.contains("\"Booth\" (2):")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains(" video ")) << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains(" burst ")) << listed.out.toStdString();

    // Deleting the clip's record takes its video file with it.
    ASSERT_EQ(gurnbox({"library", "delete", video["image"].toString()}, camera()).exitCode, 0);
    EXPECT_FALSE(QFile::exists(keptClip));
    EXPECT_EQ(boothPhotos().size(), 1);
}

// Fills a 64 KiB tmpfs with a recording of noise. The run must fail with exit 1, name the file and
// the system's error, and leave nothing in the folder.
TEST_F(BoothRecording, AFullDiskDuringRecordingLeavesNoHalfFileAndSaysSo)
{
    // Only root may mount, so other users skip.
    if (geteuid() != 0)
        GTEST_SKIP() << "mounting a small file system needs root";
    const QString small = dir.filePath("small");
    ASSERT_TRUE(QDir().mkpath(small));
    QProcess mount;
    mount.start("mount", {"-t", "tmpfs", "-o", "size=64k", "tmpfs", small});
    if (!mount.waitForFinished(10000) || mount.exitCode() != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    // Noise does not compress: the first frames fill the disk.
    QImage noise(640, 480, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(std::rand() % 256, std::rand() % 256, std::rand() % 256));
    const QString noisy = dir.filePath("noise.png");
    ASSERT_TRUE(noise.save(noisy));

    const auto record = runCli({"record", "--seconds", "2", "-o", small + "/clip.mp4"}, camera(noisy));
    // The listing is taken before unmounting, because afterwards the path shows the empty folder
    // underneath. Hidden and system entries are included so that a temporary file also counts as
    // left behind.
    const QStringList left = QDir(small).entryList(QDir::Files | QDir::Hidden | QDir::System);
    QProcess::execute("umount", {small});
    EXPECT_EQ(record.exitCode, 1);
    EXPECT_TRUE(record.err.contains("No space left on device")) << record.err.toStdString();
    EXPECT_TRUE(record.err.contains("clip.mp4")) << record.err.toStdString();
    EXPECT_EQ(left, QStringList{});
}
