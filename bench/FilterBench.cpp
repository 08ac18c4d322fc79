// Colour filters against the pass-through of the same picture in the same
// run: a 12-megapixel still through three textured filters as the photo
// flow applies them (a fresh effect with thumbnail textures at the picture's
// size, texture loading included), and the launch-time colour-effect list,
// every catalogue filter previewed on a sample face.
//
// Each iteration runs the filter work and its pass-through back to back, so
// both see the same load on a shared machine; the reported time is the
// filter's, the counter gives the ratio.
#include <benchmark/benchmark.h>

#include "bench/BenchImages.h"
#include "bench/BenchTiming.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"
#include "effects/gpu/PointChainFilter.h"
#include "platform/Resources.h"

using namespace gurnbox;
using bench::haveGpu;
using bench::seconds;

namespace {

void colourFilterStill(benchmark::State& state, const QString& className, bool joining = true)
{
    if (!haveGpu(state))
        return;
    gpu::PointChainFilter::setJoining(joining);
    const EffectImage picture(bench::still12MP());
    const FilterWrapper record{className, className, className, std::nullopt};
    const FilterEngine& engine = FilterEngine::instance();
    auto normal = std::make_shared<NormalEffect>();
    double filterTotal = 0, normalTotal = 0;
    for (auto _ : state) {
        normalTotal += seconds([&] { benchmark::DoNotOptimize(normal->imageByFilteringImage(picture)); });
        const double s =
            seconds([&] { benchmark::DoNotOptimize(engine.applyEffect(record, picture, picture.pixelSize())); });
        filterTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["ratio_to_passthrough"] = filterTotal / normalTotal;
    gpu::PointChainFilter::setJoining(true);
}

// The baseline runs the pass-through once per catalogue filter on the same
// face the list build picks, so both handle the same pictures.
void colourEffectListBuild(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const FilterEngine& engine = FilterEngine::instance();
    if (engine.filters().empty()) {
        state.SkipWithError("the catalogue has no colour filters");
        return;
    }
    const auto face = [](int) { return 0; };
    if (!Resources::image("Face1")) {
        state.SkipWithError("sample face Face1 missing");
        return;
    }
    auto normal = std::make_shared<NormalEffect>();
    double buildTotal = 0, normalTotal = 0;
    for (auto _ : state) {
        normalTotal += seconds([&] {
            for (size_t i = 0; i < engine.filters().size(); ++i)
                benchmark::DoNotOptimize(normal->imageByFilteringImage(*Resources::image("Face1")));
        });
        const double s = seconds([&] {
            EffectDisplayLists lists(engine, face);
            lists.buildColourEffectList();
            benchmark::DoNotOptimize(lists.arrEffect.data());
        });
        buildTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["filters"] = double(engine.filters().size());
    state.counters["ratio_to_passthrough"] = buildTotal / normalTotal;
}

const bool registered = [] {
    for (const char* name : {"Filter28", "Filter20", "Filter17", "Filter01", "PlushEffect", "CreepEffect"})
        for (bool joining : {true, false})
            benchmark::RegisterBenchmark(
                (QString("ColourFilterStill12MP/") + name + (joining ? "" : "/separate")).toStdString().c_str(),
                [name, joining](benchmark::State& state) { colourFilterStill(state, name, joining); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(5);
    benchmark::RegisterBenchmark("ColourEffectListBuild/AllFilters", colourEffectListBuild)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
    return true;
}();

} // namespace
