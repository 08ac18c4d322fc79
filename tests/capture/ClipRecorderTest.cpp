// Recording the live effect with sound: the sound source runs for exactly
// the recording, and a video keeps its sound as long as its pictures.
#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "capture/FileCamera.h"
#include "capture/VideoCamera.h"
#include "capture/recording/ClipRecorder.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/GpuContext.h"
#include "tests/support/CameraMedia.h"
#include "tests/support/MediaProbe.h"

using namespace gurnbox;

namespace {

// A 440 Hz tone delivered every 20 ms on the main thread, as a microphone's
// blocks come.
class ToneSource : public SoundSource {
public:
    // Mono at 48000 samples a second, so each block of 960 samples below is 20 ms of sound.
    ClipSound format() const override { return {48000, 1}; }
    bool start(Deliver deliver) override
    {
        // The tests read these counts to check that a video recording starts the source once and
        // lets it go once, and that an animation never starts it.
        ++starts;
        deliver_ = std::move(deliver);
        // Each tick fills 960 16-bit samples, which is 1920 bytes and hence 960 * 2. Because sent_
        // keeps counting across blocks, each block's sine picks up where the last one stopped,
        // with no jump at the joins.
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QByteArray samples(960 * 2, '\0');
            auto* out = reinterpret_cast<std::int16_t*>(samples.data());
            for (int i = 0; i < 960; ++i, ++sent_)
                out[i] = std::int16_t(8192 * std::sin(2 * M_PI * 440 * double(sent_) / 48000));
            deliver_(samples);
        });
        timer_.start(20);
        return true;
    }
    void stop() override
    {
        // Only the timer stops, so no block is delivered after stop() returns.
        ++stops;
        timer_.stop();
    }
    int starts = 0;
    int stops = 0;

private:
    QTimer timer_;
    Deliver deliver_;
    qint64 sent_ = 0;
};

// Filled by recordOneSecond. If the recorder fails to start or never finishes, ok stays false,
// error says why and hadSound stays false.
struct Recorded {
    bool ok = false;
    QString error;
    double seconds = 0;
    bool hadSound = false;
};

// Feeds a file-backed camera through a NormalEffect and starts capture before the recorder is
// started, with a one-second length. It then spins the event loop until finished fires or 30 s
// pass.
Recorded recordOneSecond(const QString& path, std::shared_ptr<SoundSource> sound)
{
    test::CameraMedia media;
    FileCameraBackend backend(media.picture());
    auto camera = VideoCamera::make(backend, {SessionPreset::Hd1280x720, CameraPosition::Back});
    auto effect = std::make_shared<NormalEffect>();
    camera->addTarget(effect->asInput());
    camera->startCameraCapture();
    ClipRecorderOptions options{path, 1.0};
    options.sound = std::move(sound);
    auto started = ClipRecorder::start(camera, effect, options);
    // A failed start returns its error text, and hadSound is left false.
    if (!started)
        return {false, started.error()};
    std::unique_ptr<ClipRecorder> recorder = std::move(started).value();
    Recorded result;
    // Read straight after start, so it reports whether the recorder chose to take sound for this
    // format, not whether any arrived.
    result.hadSound = recorder->hasSound();
    bool done = false;
    // The lambda captures by reference. This holds because recorder is destroyed, and so
    // disconnected, before result and done leave scope.
    QObject::connect(recorder.get(), &ClipRecorder::finished, [&](bool ok, const QString& error) {
        result.ok = ok;
        result.error = error;
        done = true;
    });
    // qWaitFor runs the event loop, and that loop is what fires ToneSource's timer and delivers
    // the recorder's signals on this thread.
    if (!QTest::qWaitFor([&] { return done; }, 30000))
        return {false, "the recording never finished"};
    result.seconds = recorder->secondsRecorded();
    // The camera is stopped only after the recorder has finished, so the recording never runs
    // short of frames.
    camera->stopCameraCapture();
    return result;
}

} // namespace

TEST(ClipRecorder, AVideoGetsTheSourcesSoundForAsLongAsItsPictures)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    QTemporaryDir dir;
    auto tone = std::make_shared<ToneSource>();
    const QString path = dir.filePath("clip.mp4");
    const Recorded recorded = recordOneSecond(path, tone);
    ASSERT_TRUE(recorded.ok) << recorded.error.toStdString();
    EXPECT_TRUE(recorded.hadSound);
    EXPECT_EQ(tone->starts, 1);
    // stops must be exactly 1, so the recorder has released the source by the time finished is
    // emitted.
    EXPECT_EQ(tone->stops, 1) << "the microphone is let go when the recording stops";

    const QJsonObject sound = test::probeSound(path);
    EXPECT_EQ(sound["codec_name"].toString(), "aac");
    // The sound track may differ from the recorded picture time by at most 0.05 s.
    EXPECT_NEAR(sound["duration"].toDouble(), recorded.seconds, 0.05);
    const QByteArray decoded = test::decodedSound(path);
    const auto* samples = reinterpret_cast<const std::int16_t*>(decoded.constData());
    // The middle of the clip holds the tone (8192 / sqrt(2) as a mean).
    double sum = 0;
    // The decoded bytes are read as 16-bit samples. from sits a quarter of the way in and count
    // covers half the samples, so the middle half is measured. For example, 1 s of mono gives
    // 48000 samples, so from = 12000 and count = 24000.
    const int from = int(decoded.size() / 2 / 4), count = int(decoded.size() / 2 / 2);
    for (int i = from; i < from + count; ++i)
        sum += double(samples[i]) * samples[i];
    // The tolerance of 600 allows for AAC loss and for any silence at the edges.
    EXPECT_NEAR(std::sqrt(sum / count), 5793, 600);
}

TEST(ClipRecorder, AnAnimationLeavesTheMicrophoneAlone)
{
    ASSERT_TRUE(gpu::GpuContext::shared().isAvailable());
    QTemporaryDir dir;
    auto tone = std::make_shared<ToneSource>();
    // A .gif path: the recorder must report no sound and must never start the source.
    const Recorded recorded = recordOneSecond(dir.filePath("clip.gif"), tone);
    ASSERT_TRUE(recorded.ok) << recorded.error.toStdString();
    EXPECT_FALSE(recorded.hadSound);
    EXPECT_EQ(tone->starts, 0);
}
