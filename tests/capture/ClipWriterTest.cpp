// The clip encoders: what ffprobe and Qt's own readers find in each format,
// the bounded encoding queue, and failed writes that leave nothing behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QImageReader>
#include <QJsonObject>
#include <QPainter>
#include <QTemporaryDir>
#include <atomic>
#include <cmath>
#include <csignal>
#include <sys/resource.h>
#include <thread>

#include "capture/recording/ClipEncoder.h"
#include "capture/recording/ClipWriter.h"
#include "tests/support/MediaProbe.h"

using namespace gurnbox;

namespace {

// Both functions below use this side: movingSquare draws the square, and frameShown turns its
// centre back into a frame number.
constexpr int squareSide = 24;

// Frame n: a smooth background and a white square that moves 4 pixels a
// frame, so a decoded frame tells which frame it was despite codec loss.
QImage movingSquare(int n, QSize size)
{
    // Red and green only reach 200 and blue stays at 64, so no background pixel passes the
    // above-225 white test in frameShown.
    QImage frame(size, QImage::Format_RGBA8888);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            frame.setPixelColor(x, y, QColor(x * 200 / size.width(), y * 200 / size.height(), 64));
    // The square's left edge is 10 + 4n and it is centred vertically. Frame 30, for example,
    // covers x 130 to 153.
    QPainter(&frame).fillRect(10 + 4 * n, size.height() / 2 - squareSide / 2, squareSide, squareSide, Qt::white);
    return frame;
}

// Which frame a picture shows, by where its white square is.
double frameShown(const QImage& picture, QSize sentSize)
{
    // Scaling back to the sent size measures the square in the sent pixels, even when the writer
    // shrank or evened the frame.
    const QImage image = picture.convertToFormat(QImage::Format_RGBA8888).scaled(sentSize);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 225 && c.green() > 225 && c.blue() > 225) {
                sum += x;
                ++count;
            }
        }
    // The mean x of the white pixels is the left edge plus (side - 1) / 2. For frame 30: 130 +
    // 11.5 = 141.5, and (141.5 - 10 - 11.5) / 4 = 30. Codec blur can give fractions, and a frame
    // with no white pixel gives -1.
    return count ? (sum / count - 10 - (squareSide - 1) / 2.0) / 4 : -1;
}

// Two seconds at 30 frames a second.
Outcome<void> writeTwoSeconds(ClipWriter& writer, QSize size)
{
    // 60 frames stamped 0 to 59/30 s. finish(2.0) then gives the last frame its full 1/30 s.
    for (int n = 0; n < 60; ++n)
        if (Outcome<void> added = writer.addFrame(movingSquare(n, size), n / 30.0); !added)
            return added;
    return writer.finish(2.0);
}

// A 440 Hz tone at a quarter of full scale, `seconds` long, from sample `from` on.
QByteArray tone(double seconds, int sampleRate, qint64 from = 0)
{
    // count = seconds * rate samples; for example 0.02 s at 48000 gives 960 samples, which is 1920
    // bytes. from moves the phase so that consecutive blocks join smoothly.
    const int count = int(seconds * sampleRate);
    QByteArray samples(count * 2, '\0');
    auto* out = reinterpret_cast<std::int16_t*>(samples.data());
    for (int i = 0; i < count; ++i)
        out[i] = std::int16_t(8192 * std::sin(2 * M_PI * 440 * double(from + i) / sampleRate));
    return samples;
}

double rootMeanSquare(const QByteArray& samples, qint64 first, qint64 count)
{
    const auto* in = reinterpret_cast<const std::int16_t*>(samples.constData());
    double sum = 0;
    // No bounds check: the caller must keep first + count within samples.size() / 2.
    for (qint64 i = first; i < first + count; ++i)
        sum += double(in[i]) * in[i];
    return std::sqrt(sum / double(count));
}

QStringList filesIn(const QString& folder)
{
    // Hidden and System are included so that dot files and leftover temporary files are counted
    // too.
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

} // namespace

TEST(ClipWriter, VideosKeepEveryFrameAtTheCameraRateInEvenSizes)
{
    QTemporaryDir dir;
    // The expected 320 x 240 shows that the writer rounds odd sides down to even ones.
    const QSize sent(321, 241); // yuv420p needs even sides
    const struct {
        QString name, codec;
    } cases[] = {{"clip.mp4", "h264"}, {"clip.webm", "vp9"}};
    for (const auto& c : cases) {
        const QString path = dir.filePath(c.name);
        auto writer = openClipWriter(path, {});
        ASSERT_TRUE(writer) << writer.error().toStdString();
        ASSERT_TRUE(writeTwoSeconds(**writer, sent)) << c.name.toStdString();
        const QJsonObject stream = test::probeVideo(path);
        EXPECT_EQ(stream["codec_name"].toString(), c.codec);
        EXPECT_EQ(stream["pix_fmt"].toString(), "yuv420p");
        EXPECT_EQ(stream["width"].toInt(), 320);
        EXPECT_EQ(stream["height"].toInt(), 240);
        // The probe reports the frame count as text, hence toString().toInt().
        EXPECT_EQ(stream["nb_read_frames"].toString().toInt(), 60) << c.name.toStdString();
        EXPECT_NEAR(stream["duration"].toDouble(), 2.0, 0.05) << c.name.toStdString();

        // The middle frame is frame 30 and keeps its colours (not swapped, not shifted).
        const QImage middle = test::decodedVideoFrame(path, 30, dir.filePath("middle.png"));
        ASSERT_FALSE(middle.isNull());
        EXPECT_NEAR(frameShown(middle, sent), 30, 0.3) << c.name.toStdString();
        // Point (300, 20) is background in frame 30, since the square spans x 130 to 153 near
        // mid-height. Each channel must match the sent colour within 8, which would catch swapped
        // or shifted channels.
        const QColor background = middle.pixelColor(300, 20), sentColour = movingSquare(30, sent).pixelColor(300, 20);
        EXPECT_NEAR(background.red(), sentColour.red(), 8);
        EXPECT_NEAR(background.green(), sentColour.green(), 8);
        EXPECT_NEAR(background.blue(), sentColour.blue(), 8);
    }
}

TEST(ClipWriter, VideosCarryTheirSoundForTheClipsLengthAndAnimationsNone)
{
    QTemporaryDir dir;
    const struct {
        QString name, codec;
    } cases[] = {{"clip.mp4", "aac"}, {"clip.webm", "opus"}, {"clip.gif", ""}, {"clip.webp", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = dir.filePath(c.name);
        // Every path gets the same options with mono 48 kHz sound. Only the video formats are
        // expected to carry it.
        auto writer = openClipWriter(path, {ClipFormat::Mp4, 30, ClipSound{48000, 1}});
        ASSERT_TRUE(writer) << writer.error().toStdString();
        // Sound comes in blocks of 20 ms, the first ones before any picture,
        // and a little more than the pictures last, as a microphone's does.
        qint64 sent = 0;
        // Five blocks, 4800 samples or 0.1 s, arrive before the first frame.
        for (; sent < 48000 / 10; sent += 960)
            ASSERT_TRUE((*writer)->addSound(tone(0.02, 48000, sent)));
        for (int n = 0; n < 60; ++n) {
            ASSERT_TRUE((*writer)->addFrame(movingSquare(n, QSize(160, 120)), n / 30.0));
            // After frame n, sound is sent up to (n + 1)/30 s plus 0.1 s. After the last frame
            // that is 96000 + 4800 = 100800 samples, or 2.1 s, so the writer has to trim the sound
            // to the pictures' 2.0 s.
            for (; sent < (n + 1) * 48000 / 30 + 4800; sent += 960)
                ASSERT_TRUE((*writer)->addSound(tone(0.02, 48000, sent)));
        }
        ASSERT_TRUE((*writer)->finish(2.0));
        const QJsonObject sound = test::probeSound(path);
        if (c.codec.isEmpty()) {
            // An empty probe result means the file has no sound stream at all.
            EXPECT_TRUE(sound.isEmpty());
            continue;
        }
        EXPECT_EQ(sound["codec_name"].toString(), c.codec);
        EXPECT_EQ(sound["sample_rate"].toString(), "48000");
        EXPECT_EQ(sound["channels"].toInt(), 1);
        // The pictures' two seconds, give or take an encoder frame.
        EXPECT_NEAR(sound["duration"].toDouble(), 2.0, 0.05);
        const QByteArray decoded = test::decodedSound(path);
        // At least 1.9 s, which is 91200 samples, must decode.
        ASSERT_GE(decoded.size() / 2, 48000 * 19 / 10);
        // The tone itself, through the whole middle: 8192 / sqrt(2).
        EXPECT_NEAR(rootMeanSquare(decoded, 24000, 48000), 5793, 600);
        EXPECT_EQ(test::probeVideo(path)["nb_read_frames"].toString().toInt(), 60);
    }
}

TEST(ClipWriter, AnimationsLoopForEverAtFifteenFramesASecondAndAtMost480Wide)
{
    QTemporaryDir dir;
    const QSize sent(960, 540);
    // A 960 x 540 input is expected to come out as 480 x 270: width capped at 480, aspect kept.
    for (const QString name : {"clip.gif", "clip.webp"}) {
        const QString path = dir.filePath(name);
        auto writer = openClipWriter(path, {});
        ASSERT_TRUE(writer) << writer.error().toStdString();
        ASSERT_TRUE(writeTwoSeconds(**writer, sent)) << name.toStdString();
        // 60 camera frames at 30 a second become 30 at 15 a second, so every other frame is kept.
        EXPECT_EQ((*writer)->framesWritten(), 30);

        // Read back by Qt's own decoders, not ours.
        QImageReader reader(path);
        ASSERT_TRUE(reader.supportsAnimation()) << name.toStdString();
        EXPECT_EQ(reader.imageCount(), 30) << name.toStdString();
        // A loop count of -1 from QImageReader means the animation loops for ever.
        EXPECT_EQ(reader.loopCount(), -1) << name.toStdString() << ": loops for ever";
        int totalMs = 0;
        QImage middle;
        for (int i = 0; i < reader.imageCount(); ++i) {
            const QImage frame = reader.read();
            ASSERT_FALSE(frame.isNull()) << name.toStdString() << " frame " << i;
            EXPECT_EQ(frame.size(), QSize(480, 270));
            if (i == 15)
                middle = frame;
            // After read(), nextImageDelay() gives the delay of the frame just read. The 70 ms
            // tolerance on the 2000 ms total allows for rounding of the delays.
            totalMs += reader.nextImageDelay();
        }
        EXPECT_NEAR(totalMs, 2000, 70) << name.toStdString();
        // Frame 15 of the animation is the camera's frame 30.
        EXPECT_NEAR(frameShown(middle, sent), 30, 0.5) << name.toStdString();
    }
    // ffprobe must count the same 30 GIF frames as Qt does.
    EXPECT_EQ(test::probeVideo(dir.filePath("clip.gif"))["nb_read_frames"].toString().toInt(), 30);
}

TEST(ClipWriter, RefusesWhatCannotBeWrittenBeforeAnyFrame)
{
    QTemporaryDir dir;
    const struct {
        QString path, said;
    } cases[] = {
        {dir.filePath("clip.avi"), ".mp4, .webm, .gif, .webp"},
        {dir.filePath("missing/clip.mp4"), "no folder"},
        {dir.path() + "/", "a clip is written as"},
    };
    for (const auto& c : cases) {
        const auto writer = openClipWriter(c.path, {});
        ASSERT_FALSE(writer) << c.path.toStdString();
        EXPECT_TRUE(writer.error().contains(c.said)) << writer.error().toStdString();
    }
    // No refused open may create anything in the folder.
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

TEST(ClipWriter, AClipDroppedUnfinishedOrWithoutFramesLeavesNoFile)
{
    QTemporaryDir dir;
    for (const QString name : {"a.mp4", "a.webm", "a.gif", "a.webp"}) {
        {
            auto writer = openClipWriter(dir.filePath(name), {});
            ASSERT_TRUE(writer);
            ASSERT_TRUE((*writer)->addFrame(movingSquare(0, {64, 48}), 0));
        }
        auto empty = openClipWriter(dir.filePath(name), {});
        ASSERT_TRUE(empty);
        const Outcome<void> finished = (*empty)->finish(1);
        EXPECT_FALSE(finished);
        EXPECT_TRUE(finished.error().contains("no frame")) << finished.error().toStdString();
    }
    EXPECT_EQ(filesIn(dir.path()), QStringList{});
}

// A write that fails half-way (here the file size limit, as a full disk
// would) fails the clip with the system's reason and leaves no file, no
// temporary file either.
TEST(ClipWriter, AFailedWriteLeavesNoHalfFileAndSaysWhy)
{
    QTemporaryDir dir;
    // With SIGXFSZ ignored, going past the size limit makes the write fail instead of killing the
    // test process.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    for (const QString name : {"big.mp4", "big.webm", "big.gif", "big.webp"}) {
        const QString path = dir.filePath(name);
        auto writer = openClipWriter(path, {});
        ASSERT_TRUE(writer);
        // The 20000-byte limit is set only after the writer is open, so the open itself succeeds
        // and the failure comes mid-write.
        rlimit small = before;
        small.rlim_cur = 20000;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        // Noise does not compress: the file outgrows the limit at once.
        Outcome<void> result;
        QImage noise(640, 480, QImage::Format_RGBA8888);
        // Each frame gets fresh random pixels, and the loop stops at the first refused frame.
        for (int n = 0; n < 30 && result; ++n) {
            for (int y = 0; y < noise.height(); ++y)
                for (int x = 0; x < noise.width(); ++x)
                    noise.setPixel(x, y, qRgba(std::rand() % 256, std::rand() % 256, std::rand() % 256, 255));
            result = (*writer)->addFrame(noise, n / 30.0);
        }
        // If every frame was taken, the failure must then come from finish().
        if (result)
            result = (*writer)->finish(1);
        // The writer is destroyed so its cleanup runs before the folder is listed. The old limit
        // is restored before any ASSERT can end the test with the small limit still in force.
        writer->reset();
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
        ASSERT_FALSE(result) << name.toStdString();
        EXPECT_TRUE(result.error().contains(path)) << result.error().toStdString();
        // The error must name the file and carry the system's reason for the write that was too
        // large.
        EXPECT_TRUE(result.error().contains("too large", Qt::CaseInsensitive)) << result.error().toStdString();
        EXPECT_EQ(filesIn(dir.path()), QStringList{}) << name.toStdString();
    }
}

namespace {

// Writes slowly, or fails at a given frame.
class SlowWriter : public ClipWriter {
public:
    // The default of -1 never equals a frame count, so the writer never fails.
    explicit SlowWriter(int failAt = -1) : failAt_(failAt) {}
    Outcome<void> addFrame(const QImage&, double) override
    {
        // 5 ms per frame makes the writer slower than a producer pushing in a loop, so the queue
        // fills up.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // Fails on the call made when frames_ equals failAt_. With 3, frames 0 to 2 are written
        // and the fourth call fails, leaving frames_ at 3.
        if (frames_ == failAt_)
            return Failure("disk full");
        ++frames_;
        return {};
    }
    Outcome<void> addSound(const QByteArray& samples) override
    {
        while (holdSound)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        soundBytes += samples.size();
        return {};
    }
    Outcome<void> finish(double) override { return {}; }
    int framesWritten() const override { return frames_; }
    // These are atomic because the test sets and reads them while the writer's calls run on the
    // encoder's thread.
    std::atomic<qint64> soundBytes{0};
    // Holds the writer inside its first sound block.
    std::atomic<bool> holdSound{false};

private:
    int failAt_;
    int frames_ = 0;
};

} // namespace

TEST(ClipEncoder, AFullQueueMakesTheProducerWaitAndDropsNoFrame)
{
    // The frame queue holds at most 2 frames.
    ClipEncoder encoder(std::make_unique<SlowWriter>(), 2);
    const QImage frame(8, 8, QImage::Format_RGBA8888);
    for (int n = 0; n < 40; ++n)
        ASSERT_TRUE(encoder.push(frame, n / 30.0));
    EXPECT_LE(encoder.mostFramesQueued(), 2);
    ASSERT_TRUE(encoder.finishAndWait(40 / 30.0));
    EXPECT_EQ(encoder.framesWritten(), 40);
}

TEST(ClipEncoder, SoundNeverMakesItsSenderWaitAndAllOfItReachesTheWriter)
{
    auto owned = std::make_unique<SlowWriter>();
    SlowWriter* writer = owned.get();
    ClipEncoder encoder(std::move(owned), 2);
    const QImage frame(8, 8, QImage::Format_RGBA8888);
    // The writer is stuck in the first block; a sender that waited for it
    // would never get past this loop.
    writer->holdSound = true;
    // These 40 pushes must return while the writer is stuck, so sound is buffered outside the
    // 2-frame bound.
    for (int n = 0; n < 40; ++n)
        encoder.pushSound(QByteArray(1920, '\0'));
    writer->holdSound = false;
    for (int n = 0; n < 10; ++n)
        ASSERT_TRUE(encoder.push(frame, n / 30.0));
    ASSERT_TRUE(encoder.finishAndWait(10 / 30.0));
    // 40 * 1920 = 76800 bytes must arrive once the writer is released, with nothing dropped.
    EXPECT_EQ(writer->soundBytes, 40 * 1920);
    EXPECT_EQ(encoder.soundBytesDropped(), 0);
}

TEST(ClipEncoder, AWriterFailureStopsTheProducerAndIsTheOutcome)
{
    ClipEncoder encoder(std::make_unique<SlowWriter>(3), 2);
    const QImage frame(8, 8, QImage::Format_RGBA8888);
    int accepted = 0;
    // push returns false once the writer's failure is known, and 100 caps the loop if it never is.
    while (accepted < 100 && encoder.push(frame, accepted / 30.0))
        ++accepted;
    EXPECT_LT(accepted, 100) << "the producer hears of the failure";
    ASSERT_TRUE(encoder.failure());
    const Outcome<void> finished = encoder.finishAndWait(1);
    EXPECT_FALSE(finished);
    // The outcome of finishAndWait is the writer's own error text.
    EXPECT_EQ(finished.error(), "disk full");
}
