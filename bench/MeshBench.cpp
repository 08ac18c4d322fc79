// A mesh distortion against the pass-through, frame for frame in the same
// run: a 1280×720 camera stream (rotation code 2) and a 12-megapixel still.
// Each iteration renders one frame through both, alternately, so both see
// the same machine load; the reported time is the mesh's, and the counters
// give frames per second and the mesh/pass-through time ratio.
#include <benchmark/benchmark.h>

#include <chrono>

#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/mesh/MeshMembers.h"

using namespace gurnbox;

namespace {

QImage frameOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGBA8888);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = 0xff000000u | quint32((x * 7 + y * 3) & 0xff) << 8 | quint32((x ^ y) & 0xff);
    }
    return image;
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void report(benchmark::State& state, double meshTotal, double baselineTotal)
{
    const double n = double(state.iterations());
    state.counters["fps"] = n / meshTotal;
    state.counters["passthrough_fps"] = n / baselineTotal;
    state.counters["ratio_to_passthrough"] = meshTotal / baselineTotal;
}

// Camera frames: the picture is uploaded anew each frame, as a camera does.
void BM_MeshCameraStream720p(benchmark::State& state)
{
    if (!gpu::GpuContext::shared().isAvailable()) {
        state.SkipWithError("no GL context");
        return;
    }
    const QImage frame = frameOf(1280, 720);
    auto camera = std::make_shared<gpu::CameraSource>();
    camera->setRotation(gpu::Rotation::RotateRight);
    auto mesh = std::make_shared<Puppy>();
    auto baseline = std::make_shared<NormalEffect>();
    double meshTotal = 0, baselineTotal = 0;
    double t = 0;
    for (auto _ : state) {
        camera->addTarget(baseline->asInput());
        baselineTotal += seconds([&] { camera->processFrame(frame, t += 1.0 / 30); });
        camera->removeTarget(baseline->asInput());
        camera->addTarget(mesh->asInput());
        const double s = seconds([&] { camera->processFrame(frame, t += 1.0 / 30); });
        camera->removeTarget(mesh->asInput());
        meshTotal += s;
        state.SetIterationTime(s);
    }
    report(state, meshTotal, baselineTotal);
}
BENCHMARK(BM_MeshCameraStream720p)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// A 12-megapixel still filtered whole, read back included, as the photo flow
// does it.
void BM_MeshStill12MP(benchmark::State& state)
{
    if (!gpu::GpuContext::shared().isAvailable()) {
        state.SkipWithError("no GL context");
        return;
    }
    const EffectImage still(frameOf(3000, 4000));
    auto mesh = std::make_shared<Puppy>();
    auto baseline = std::make_shared<NormalEffect>();
    double meshTotal = 0, baselineTotal = 0;
    for (auto _ : state) {
        baselineTotal += seconds([&] { benchmark::DoNotOptimize(baseline->imageByFilteringImage(still)); });
        const double s = seconds([&] { benchmark::DoNotOptimize(mesh->imageByFilteringImage(still)); });
        meshTotal += s;
        state.SetIterationTime(s);
    }
    report(state, meshTotal, baselineTotal);
}
BENCHMARK(BM_MeshStill12MP)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
