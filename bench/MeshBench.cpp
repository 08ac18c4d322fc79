// A mesh distortion (Puppy) against the pass-through in the same run: a
// 1280×720 camera stream with rotation code 2, and a 12-megapixel still.
//
// The ":baseline" variants time the pass-through alone (tools/bench_ratios.py
// divides by them). The mesh variants render one frame through the
// pass-through and one through the mesh in every iteration, so both see the
// same load on a shared machine; the reported time is the mesh's, and the
// counters give frames per second and the mesh / pass-through time ratio.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "bench/BenchImages.h"
#include "bench/BenchTiming.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/GpuContext.h"
#include "effects/mesh/MeshMembers.h"

using namespace gurnbox;

namespace {

using bench::haveGpu;
using bench::seconds;

// One camera frame through `filter`: uploaded anew, as a camera delivers it.
double cameraFrame(gpu::CameraSource& camera, const gpu::GpuFilterPtr& filter, double& time)
{
    camera.addTarget(filter->asInput());
    const double s = seconds([&] { camera.processFrame(bench::frame720p(), time += 1.0 / 30); });
    camera.removeTarget(filter->asInput());
    return s;
}

void streamBaseline(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    auto camera = std::make_shared<gpu::CameraSource>();
    camera->setRotation(gpu::Rotation::RotateRight);
    gpu::GpuFilterPtr normal = std::make_shared<NormalEffect>();
    double time = 0, total = 0;
    for (auto _ : state) {
        const double s = cameraFrame(*camera, normal, time);
        total += s;
        state.SetIterationTime(s);
    }
    state.counters["fps"] = double(state.iterations()) / total;
}

void streamMesh(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    auto camera = std::make_shared<gpu::CameraSource>();
    camera->setRotation(gpu::Rotation::RotateRight);
    gpu::GpuFilterPtr normal = std::make_shared<NormalEffect>();
    gpu::GpuFilterPtr mesh = std::make_shared<Puppy>();
    double time = 0, meshTotal = 0, baseTotal = 0;
    for (auto _ : state) {
        baseTotal += cameraFrame(*camera, normal, time);
        const double s = cameraFrame(*camera, mesh, time);
        meshTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["fps"] = double(state.iterations()) / meshTotal;
    state.counters["passthrough_fps"] = double(state.iterations()) / baseTotal;
    state.counters["x_passthrough"] = meshTotal / baseTotal;
}

// A still filtered whole, upload and read-back included, as the photo flow
// does it.
void stillBaseline(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const EffectImage picture(bench::still12MP());
    auto normal = std::make_shared<NormalEffect>();
    for (auto _ : state)
        state.SetIterationTime(seconds([&] { benchmark::DoNotOptimize(normal->imageByFilteringImage(picture)); }));
}

void stillMesh(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const EffectImage picture(bench::still12MP());
    auto normal = std::make_shared<NormalEffect>();
    auto mesh = std::make_shared<Puppy>();
    double meshTotal = 0, baseTotal = 0;
    for (auto _ : state) {
        baseTotal += seconds([&] { benchmark::DoNotOptimize(normal->imageByFilteringImage(picture)); });
        const double s = seconds([&] { benchmark::DoNotOptimize(mesh->imageByFilteringImage(picture)); });
        meshTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["x_passthrough"] = meshTotal / baseTotal;
}

const bool registered = [] {
    benchmark::RegisterBenchmark("MeshCamera720p:baseline", streamBaseline)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MeshCamera720p:Puppy", streamMesh)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("MeshStill12MP:baseline", stillBaseline)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    benchmark::RegisterBenchmark("MeshStill12MP:Puppy", stillMesh)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);
    return true;
}();

} // namespace
