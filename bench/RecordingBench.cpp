// Recording in the booth: the file camera at 1280 × 720 through a
// distortion into a 390 × 844 preview, with a 10 s clip recorded from the
// same chain, against the same preview without recording. The time is per
// preview frame, so the ratio to the baseline is the preview's slowdown;
// "droppedRecorded" must stay 0, and the resident memory at the clip's end
// ("residentEndMB") near that a second in ("residentStartMB"): the encoder's
// queue is bounded, so memory does not grow with the clip's length.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <unistd.h>

#include "bench/BenchCamera.h"
#include "bench/BenchTiming.h"
#include "capture/FileCamera.h"
#include "capture/LiveChain.h"
#include "capture/recording/ClipRecorder.h"
#include "effects/engine/EffectClasses.h"
#include "effects/gpu/FilterRegistry.h"

namespace gurnbox::bench {
namespace {

const QSize previewPixels(390, 844);
constexpr double clipSeconds = 10;
const QString distortion = QStringLiteral("LFFBigNoseEffect");

double residentMegabytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages[1].toDouble() * double(getpagesize()) / (1024.0 * 1024.0) : 0;
}

void recording(benchmark::State& state, const QString& extension)
{
    if (!haveGpu(state))
        return;
    registerAllEffects();
    FileCameraBackend backend(files().frames);
    auto camera = VideoCamera::make(backend, {SessionPreset::Hd1280x720, CameraPosition::Back});
    auto effect = gpu::FilterRegistry::shared().create(distortion);
    LivePreview preview;
    preview.setViewPixelSize(previewPixels);
    connectLiveChain(camera, effect, preview);
    camera->startCameraCapture();
    runEventsFor(1.5); // every frame decoded once
    QTemporaryDir dir;
    for (auto _ : state) {
        const quint64 before = preview.framesShown();
        std::unique_ptr<ClipRecorder> recorder;
        double s = 0;
        double residentStart = 0;
        if (extension.isEmpty()) {
            s = seconds([&] {
                runEventsFor(1);
                residentStart = residentMegabytes();
                runEventsFor(clipSeconds - 1);
            });
        } else {
            auto started =
                ClipRecorder::start(camera, effect, {dir.filePath("clip." + extension), clipSeconds}, &preview);
            if (!started) {
                state.SkipWithError(started.error().toUtf8().constData());
                return;
            }
            recorder = std::move(started).value();
            // The preview is counted while frames are recorded, not while the
            // file is finished.
            s = seconds([&] {
                QEventLoop loop;
                QTimer poll;
                QElapsedTimer since;
                since.start();
                QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
                    if (residentStart == 0 && since.elapsed() >= 1000)
                        residentStart = residentMegabytes();
                    if (!recorder->isRecording())
                        loop.quit();
                });
                poll.start(10);
                loop.exec();
            });
        }
        state.counters["residentStartMB"] = residentStart;
        state.counters["residentEndMB"] = residentMegabytes();
        const quint64 frames = preview.framesShown() - before;
        state.SetIterationTime(frames ? s / double(frames) : s);
        state.counters["previewFps"] = double(frames) / s;
        if (recorder) {
            QEventLoop loop;
            QObject::connect(recorder.get(), &ClipRecorder::finished, &loop, &QEventLoop::quit);
            if (!recorder->isFinished())
                loop.exec();
            state.counters["framesRecorded"] = recorder->framesRecorded();
            state.counters["droppedRecorded"] = double(recorder->framesDropped());
        }
    }
    camera->stopCameraCapture();
}

const bool registered = [] {
    auto add = [](const char* name, const QString& extension) {
        benchmark::RegisterBenchmark(name, [extension](benchmark::State& s) { recording(s, extension); })
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    };
    add("BoothRecording720p:baseline", QString());
    add("BoothRecording720p:mp4", QStringLiteral("mp4"));
    add("BoothRecording720p:webm", QStringLiteral("webm"));
    add("BoothRecording720p:gif", QStringLiteral("gif"));
    add("BoothRecording720p:webp", QStringLiteral("webp"));
    return true;
}();

} // namespace
} // namespace gurnbox::bench
