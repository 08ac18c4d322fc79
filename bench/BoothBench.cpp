// The booth's live chain as a user has it: the file camera at 1280 × 720
// through one distortion into a 390 × 844 preview (frames shown per
// second, against the pass-through NormalEffect of the same run), the
// grid's four previews from one camera, and the shutter's 12-megapixel
// still through a distortion against the same still through NormalEffect;
// and the booth following a face that walks across the frame against the
// same distortion at its fixed positions.
#include <benchmark/benchmark.h>

#include "bench/BenchCamera.h"
#include "bench/BenchTiming.h"
#include "capture/BoothGridLayout.h"
#include "capture/BoothShutter.h"
#include "capture/EffectPerFace.h"
#include "capture/FileCamera.h"
#include "capture/LiveChain.h"
#include "capture/LiveFaceFollowing.h"
#include "capture/StillCamera.h"
#include "effects/engine/EffectClasses.h"
#include "effects/gpu/FilterRegistry.h"
#include "faces/FaceFinder.h"

namespace gurnbox::bench {
namespace {

const QSize previewPixels(390, 844);

// Each iteration is one second of the live booth; its time is the wall time
// per frame shown.
void liveDistortion(benchmark::State& state, const QString& className, const QString& frames, bool followFaces = false)
{
    if (!haveGpu(state))
        return;
    registerAllEffects();
    FileCameraBackend backend(frames);
    auto camera = VideoCamera::make(backend, {SessionPreset::Hd1280x720, CameraPosition::Back});
    // As the booth runs it: an instance per face.
    gpu::GpuFilterPtr effect = EffectPerFace::make(className);
    LivePreview preview;
    preview.setViewPixelSize(previewPixels);
    connectLiveChain(camera, effect, preview);
    std::shared_ptr<LiveFaceFollowing> following;
    if (followFaces) {
        // The model is read before, as the app reads it at start.
        if (const auto loaded = faces::loadFaceModel(); !loaded) {
            state.SkipWithError(loaded.error().toUtf8().constData());
            return;
        }
        following = std::make_shared<LiveFaceFollowing>();
        following->follow(effect, className);
        camera->setFaceFollowing(following);
    }
    camera->startCameraCapture();
    runEventsFor(1.5); // every frame decoded once
    for (auto _ : state) {
        const quint64 before = preview.framesShown();
        const double s = seconds([] { runEventsFor(1.0); });
        const quint64 frames = preview.framesShown() - before;
        state.SetIterationTime(frames ? s / double(frames) : s);
        state.counters["fps"] = double(frames) / s;
    }
    state.counters["dropped"] = double(preview.framesDropped() + camera->framesDropped());
    if (following)
        state.counters["fitted"] = double(following->fittedNow(effect.get()).size());
    camera->stopCameraCapture();
    camera->setFaceFollowing(nullptr);
}

// The grid's first page: four live distortions from one camera into cells
// of a 390 × 844 grid; the time is per frame of the slowest preview.
void liveGrid(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    registerAllEffects();
    FileCameraBackend backend(files().frames);
    auto camera = VideoCamera::make(backend, {SessionPreset::Hd1280x720, CameraPosition::Back});
    const QSize cell = BoothGridLayout::previewFrame(BoothGridLayout::cellSize(previewPixels)).size().toSize();
    std::vector<gpu::GpuFilterPtr> effects;
    std::vector<std::unique_ptr<LivePreview>> previews;
    for (const char* className : {"NormalEffect", "LFFBigNoseEffect", "LFFBigMouth", "Puppy"}) {
        effects.push_back(gpu::FilterRegistry::shared().create(className));
        previews.push_back(std::make_unique<LivePreview>());
        previews.back()->setViewPixelSize(cell);
        connectLiveChain(camera, effects.back(), *previews.back());
    }
    camera->startCameraCapture();
    runEventsFor(1.5);
    for (auto _ : state) {
        std::vector<quint64> before;
        for (const auto& p : previews)
            before.push_back(p->framesShown());
        const double s = seconds([] { runEventsFor(1.0); });
        quint64 frames = ~quint64(0);
        for (size_t i = 0; i < previews.size(); ++i)
            frames = std::min(frames, previews[i]->framesShown() - before[i]);
        state.SetIterationTime(frames ? s / double(frames) : s);
        state.counters["fpsEach"] = double(frames) / s;
    }
    camera->stopCameraCapture();
}

// The shutter: one full-size still through a fresh instance of the class.
void shutter(benchmark::State& state, const QString& className)
{
    if (!haveGpu(state))
        return;
    registerAllEffects();
    FileCameraBackend backend(files().still);
    auto camera = StillCamera::make(backend, {SessionPreset::Photo, CameraPosition::Back});
    camera->startCameraCapture();
    runEventsFor(1.0);
    for (auto _ : state)
        state.SetIterationTime(timeOneStill(
            [&](StillCamera::StillHandler done) { captureThroughDistortion(*camera, className, std::move(done)); }));
}

const bool registered = [] {
    // Faces' frames (one or two faces) for the faces group; following the
    // faces or not.
    auto live = [](const char* name, const QString& className, int faceCount = 0, bool follow = false) {
        benchmark::RegisterBenchmark(name,
                                     [className, faceCount, follow](benchmark::State& s) {
                                         const QString& frames = faceCount == 2   ? files().twoFaceFrames
                                                                 : faceCount == 1 ? files().faceFrames
                                                                                  : files().frames;
                                         liveDistortion(s, className, frames, follow);
                                     })
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    };
    live("BoothLive720p:baseline", "NormalEffect");
    live("BoothLive720p:LFFBigNoseEffect", "LFFBigNoseEffect");
    live("BoothLive720p:Bigmouth", "LFFBigMouth");
    live("BoothLive720p:Puppy", "Puppy");
    live("BoothLiveFaces720p:baseline", "LFFBigNoseEffect", 1);
    live("BoothLiveFaces720p:faces", "LFFBigNoseEffect", 1, true);
    live("BoothLiveFaces720p:twoFacesBaseline", "LFFBigNoseEffect", 2);
    live("BoothLiveFaces720p:twoFaces", "LFFBigNoseEffect", 2, true);
    benchmark::RegisterBenchmark("BoothLive720p:grid4", liveGrid)
        ->UseManualTime()
        ->Iterations(3)
        ->Unit(benchmark::kMillisecond);
    auto still = [](const char* name, const QString& className) {
        benchmark::RegisterBenchmark(name, [className](benchmark::State& s) { shutter(s, className); })
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    };
    still("BoothShutter12MP:baseline", "NormalEffect");
    still("BoothShutter12MP:LFFBigNoseEffect", "LFFBigNoseEffect");
    return true;
}();

} // namespace
} // namespace gurnbox::bench
