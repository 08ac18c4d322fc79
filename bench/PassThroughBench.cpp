// A 12-megapixel still through NormalEffect, step by step, next to a memcpy
// of the same bytes: the floor any GPU round trip is measured against.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstring>

#include "bench/BenchImages.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StillImageSource.h"

namespace gurnbox::bench {
namespace {

// Copies the still's whole buffer, row padding included since the size comes from sizeInBytes,
// each iteration; handing the destination to DoNotOptimize keeps the copy from being dropped, and
// SetBytesProcessed makes the report show throughput.
void memcpyBaseline(benchmark::State& state)
{
    const QImage& image = still12MP();
    std::vector<uchar> copy(size_t(image.sizeInBytes()));
    for (auto _ : state) {
        std::memcpy(copy.data(), image.constBits(), copy.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(copy.size()));
}

// Each iteration builds a StillImageSource from the same picture and destroys it at the end of the
// loop body, so its teardown is timed too.
void upload(benchmark::State& state)
{
    const EffectImage picture(still12MP());
    for (auto _ : state) {
        gpu::StillImageSource source(picture);
        benchmark::DoNotOptimize(source.isValid());
    }
}

// The target is attached once outside the loop. Each iteration times processImage plus glFinish on
// the shared context, so the time covers the finished draw, not just the queued commands.
void render(benchmark::State& state)
{
    auto source = std::make_shared<gpu::StillImageSource>(EffectImage(still12MP()));
    auto filter = std::make_shared<NormalEffect>();
    source->addTarget(filter->asInput());
    for (auto _ : state) {
        source->processImage();
        gpu::GpuContext::shared().runSync([] { glFinish(); });
    }
}

// One processImage before the loop leaves a drawn frame in the filter, so the loop times only the
// read-back.
void readBack(benchmark::State& state)
{
    auto source = std::make_shared<gpu::StillImageSource>(EffectImage(still12MP()));
    auto filter = std::make_shared<NormalEffect>();
    source->addTarget(filter->asInput());
    source->processImage();
    for (auto _ : state)
        benchmark::DoNotOptimize(filter->imageFromCurrentFramebuffer());
}

// The whole round trip per iteration, for comparison with the sum of the separate steps above.
void wholeStill(benchmark::State& state)
{
    const EffectImage picture(still12MP());
    auto filter = std::make_shared<NormalEffect>();
    for (auto _ : state)
        benchmark::DoNotOptimize(filter->imageByFilteringImage(picture));
}

// Runs during static initialisation. None of these benchmarks use manual time, so the library's
// own clock times each loop and picks the iteration counts.
const bool registered = [] {
    benchmark::RegisterBenchmark("NormalEffect12MP:baseline", memcpyBaseline)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NormalEffect12MP:upload", upload)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NormalEffect12MP:render", render)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NormalEffect12MP:readBack", readBack)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("NormalEffect12MP:whole", wholeStill)->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace gurnbox::bench
