// The file camera feeding the filter framework: frames per second delivered
// at 1280 × 720 into a camera source with the pass-through filter, and one
// 12-megapixel still through it, each against a plain decode of the same
// pictures in the same run.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QImageReader>

#include "bench/BenchCamera.h"
#include "bench/BenchImages.h"
#include "bench/BenchTiming.h"
#include "capture/FileCamera.h"
#include "capture/StillCamera.h"
#include "effects/distortions/NormalEffect.h"

namespace gurnbox::bench {
namespace {

void decodeFrames(benchmark::State& state)
{
    // One frame per iteration, going round the clip, so that the ratio
    // compares a frame with a frame.
    const QStringList names = QDir(files().frames).entryList(QDir::Files, QDir::Name);
    int next = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(QDir(files().frames).filePath(names[next++ % names.size()])));
}

// Each iteration is one second of the camera; its time is the wall time per
// frame that reached the filter.
void cameraFrames(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    FileCameraBackend backend(files().frames);
    auto camera = VideoCamera::make(backend, {SessionPreset::Hd1280x720, CameraPosition::Back});
    auto normal = std::make_shared<NormalEffect>();
    camera->addTarget(normal->asInput());
    camera->startCameraCapture();
    runEventsFor(1.5); // every frame decoded once
    for (auto _ : state) {
        const quint64 before = normal->renderedFrames();
        const double s = seconds([] { runEventsFor(1.0); });
        const quint64 frames = normal->renderedFrames() - before;
        state.SetIterationTime(frames ? s / double(frames) : s);
        state.counters["fps"] = double(frames) / s;
    }
    state.counters["dropped"] = double(camera->framesDropped());
}

void decodeStill(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(QImage(files().still));
}

void cameraStill(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    FileCameraBackend backend(files().still);
    auto camera = StillCamera::make(backend, {SessionPreset::Photo, CameraPosition::Back});
    auto normal = std::make_shared<NormalEffect>();
    camera->addTarget(normal->asInput());
    camera->startCameraCapture();
    runEventsFor(1.0);
    for (auto _ : state)
        state.SetIterationTime(timeOneStill(
            [&](StillCamera::StillHandler done) { camera->capturePhotoProcessedUpToFilter(normal, std::move(done)); }));
}

const bool registered = [] {
    benchmark::RegisterBenchmark("FileCamera720p:baseline", decodeFrames)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FileCamera720p:perFrame", cameraFrames)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FileCameraStill12MP:baseline", decodeStill)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("FileCameraStill12MP:still", cameraStill)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace gurnbox::bench
