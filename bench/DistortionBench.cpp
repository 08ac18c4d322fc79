// Shader distortions against the pass-through in the same run, and the
// radial magnifier against OpenCV's remap of the same picture.
//
// Each iteration runs the distortion and its comparison back to back, so
// both see the same load on a shared machine; the reported time is the
// distortion's, the counters give the ratios (and frames per second for the
// camera stream).
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <cmath>
#include <functional>

#include "bench/BenchImages.h"
#include "bench/BenchTiming.h"
#include "effects/distortions/LFFBigNoseEffect.h"
#include "effects/distortions/LFFChipmunk.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/gpu/CameraSource.h"
#include "effects/gpu/GpuContext.h"
#include "effects/gpu/StillImageSource.h"
#include "effects/mesh/MeshMembers.h"

#if GURNBOX_BENCH_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

using namespace gurnbox;

namespace {

using bench::haveGpu;
using bench::seconds;

// A still filtered whole, upload and read-back included, as the photo flow
// does it.
template <class Effect>
void stillAgainstPassThrough(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const EffectImage picture(bench::still12MP());
    auto effect = std::make_shared<Effect>();
    auto normal = std::make_shared<NormalEffect>();
    double effectTotal = 0, normalTotal = 0;
    for (auto _ : state) {
        normalTotal += seconds([&] { benchmark::DoNotOptimize(normal->imageByFilteringImage(picture)); });
        const double s = seconds([&] { benchmark::DoNotOptimize(effect->imageByFilteringImage(picture)); });
        effectTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_passthrough"] = effectTotal / normalTotal;
}

// The draw alone, on a texture already uploaded: what the shader itself costs.
template <class Effect>
void drawAgainstPassThrough(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    auto source = std::make_shared<gpu::StillImageSource>(EffectImage(bench::still12MP()));
    auto effect = std::make_shared<Effect>();
    auto normal = std::make_shared<NormalEffect>();
    auto draw = [&](const std::shared_ptr<gpu::GpuFilter>& filter) {
        source->addTarget(filter->asInput());
        const double s = seconds([&] {
            source->processImage();
            gpu::GpuContext::shared().runSync([] { glFinish(); });
        });
        source->removeTarget(filter->asInput());
        return s;
    };
    double effectTotal = 0, normalTotal = 0;
    for (auto _ : state) {
        normalTotal += draw(normal);
        const double s = draw(effect);
        effectTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_passthrough"] = effectTotal / normalTotal;
}

// Camera frames, uploaded anew each frame and turned upright by code 2 as a
// back camera in portrait delivers them, through `filters` (all fed by the
// one camera), against the same stream through the pass-through alone.
void cameraStreamAgainstPassThrough(benchmark::State& state, const std::vector<gpu::GpuFilterPtr>& filters)
{
    const QImage& frame = bench::frame720p();
    auto camera = std::make_shared<gpu::CameraSource>();
    camera->setRotation(gpu::Rotation::RotateRight);
    const std::vector<gpu::GpuFilterPtr> normal{std::make_shared<NormalEffect>()};
    double effectTotal = 0, normalTotal = 0, t = 0;
    auto run = [&](const std::vector<gpu::GpuFilterPtr>& targets) {
        for (const auto& f : targets)
            camera->addTarget(f->asInput());
        const double s = seconds([&] {
            camera->processFrame(frame, t += 1.0 / 30);
            gpu::GpuContext::shared().runSync([] { glFinish(); });
        });
        camera->removeAllTargets();
        return s;
    };
    for (auto _ : state) {
        normalTotal += run(normal);
        const double s = run(filters);
        effectTotal += s;
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    state.counters["fps"] = n / effectTotal;
    state.counters["passthrough_fps"] = n / normalTotal;
    state.counters["ratio_to_passthrough"] = effectTotal / normalTotal;
}

void cameraStream720p(benchmark::State& state)
{
    if (haveGpu(state))
        cameraStreamAgainstPassThrough(state, {std::make_shared<LFFBigNoseEffect>()});
}

// The booth's four-up grid: four distortions (two shader warps, two mesh
// warps) on one 720p stream, each frame uploaded once and drawn four times
// at the size of a quarter of the picture (a grid cell).
void cameraGrid720p(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const std::vector<gpu::GpuFilterPtr> four{std::make_shared<LFFBigNoseEffect>(), std::make_shared<LFFChipmunk>(),
                                              std::make_shared<Puppy>(), std::make_shared<Bobble>()};
    const QImage& frame = bench::frame720p();
    for (const auto& f : four)
        f->forceProcessingAtSize(QSize(frame.height() / 2, frame.width() / 2));
    cameraStreamAgainstPassThrough(state, four);
}

#if GURNBOX_BENCH_OPENCV
// The magnifier's sample positions as OpenCV maps (pixel units, centres at
// integers), with the same defaults as LFFBigNoseEffect, built as an OpenCV
// user would: whole-matrix operations into buffers kept from one build to
// the next, no per-pixel loop.
struct MagnifierMaps {
    cv::Mat px, py, vx, vy, distance, k, outside, mapX, mapY;

    void build(int width, int height)
    {
        const float cx = 0.5f, cy = 0.5f, radius = 0.35f, scale = 0.6f;
        cv::Mat column(1, width, CV_32F), row(height, 1, CV_32F);
        for (int i = 0; i < width; ++i)
            column.at<float>(i) = (i + 0.5f) / width;
        for (int j = 0; j < height; ++j)
            row.at<float>(j) = (j + 0.5f) / height;
        cv::repeat(column, height, 1, px);
        cv::repeat(row, 1, width, py);
        cv::subtract(px, cx, vx);
        cv::subtract(py, cy, vy);
        cv::magnitude(vx, vy, distance);
        // k = (1 - scale·(radius − d)/radius)², applied inside the circle only.
        distance.convertTo(k, CV_32F, scale / radius, 1 - scale);
        cv::multiply(k, k, k);
        cv::compare(distance, radius, outside, cv::CMP_GE);
        k.setTo(1.0f, outside);
        cv::multiply(vx, k, mapX);
        cv::multiply(vy, k, mapY);
        mapX.convertTo(mapX, CV_32F, width, cx * width - 0.5);
        mapY.convertTo(mapY, CV_32F, height, cy * height - 0.5);
    }
};

// Our magnifier, whole still (upload and read-back included), against the
// CPU peer: cv::remap (bilinear, edge replicated) of the same picture, once
// with its maps built each time, once with maps built beforehand. Counters
// give OpenCV's times and ours over each.
void magnifierAgainstOpenCV(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const QImage& image = bench::still12MP();
    const EffectImage picture(image);
    const cv::Mat source(image.height(), image.width(), CV_8UC4, const_cast<uchar*>(image.constBits()),
                         size_t(image.bytesPerLine()));
    MagnifierMaps prebuilt, rebuilt;
    prebuilt.build(image.width(), image.height());
    rebuilt.build(image.width(), image.height());
    cv::Mat output;
    auto effect = std::make_shared<LFFBigNoseEffect>();
    double ours = 0, withMaps = 0, remapOnly = 0;
    for (auto _ : state) {
        withMaps += seconds([&] {
            rebuilt.build(image.width(), image.height());
            cv::remap(source, output, rebuilt.mapX, rebuilt.mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
        });
        remapOnly += seconds(
            [&] { cv::remap(source, output, prebuilt.mapX, prebuilt.mapY, cv::INTER_LINEAR, cv::BORDER_REPLICATE); });
        const double s = seconds([&] { benchmark::DoNotOptimize(effect->imageByFilteringImage(picture)); });
        ours += s;
        state.SetIterationTime(s);
    }
    const double n = double(state.iterations());
    state.counters["opencv_with_maps_ms"] = 1000 * withMaps / n;
    state.counters["opencv_remap_only_ms"] = 1000 * remapOnly / n;
    state.counters["ours_over_opencv_with_maps"] = ours / withMaps;
    state.counters["ours_over_opencv_remap_only"] = ours / remapOnly;
}
#endif

const bool registered = [] {
    benchmark::RegisterBenchmark("DistortionStill12MP/RadialMagnifier", stillAgainstPassThrough<LFFBigNoseEffect>)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::RegisterBenchmark("DistortionStill12MP/LFFChipmunk", stillAgainstPassThrough<LFFChipmunk>)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::RegisterBenchmark("DistortionDraw12MP/RadialMagnifier", drawAgainstPassThrough<LFFBigNoseEffect>)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::RegisterBenchmark("DistortionDraw12MP/LFFChipmunk", drawAgainstPassThrough<LFFChipmunk>)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
    benchmark::RegisterBenchmark("DistortionCameraStream720p/RadialMagnifier", cameraStream720p)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
    benchmark::RegisterBenchmark("DistortionCameraStream720p/FourUpGrid", cameraGrid720p)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
#if GURNBOX_BENCH_OPENCV
    benchmark::RegisterBenchmark("RadialMagnifier12MPVsOpenCV", magnifierAgainstOpenCV)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(4);
#endif
    return true;
}();

} // namespace
