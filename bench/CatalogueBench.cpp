// Every catalogue effect on a 12-megapixel still against the pass-through in
// the same run, applied the way the photo flow applies it (distortions as
// "make distortion entry", colour filters through the engine at the
// picture's size), upload and read-back included.
//
// Each effect is timed right after a pass-through run, so both see the same
// load on a shared machine; each ratio is to the median of all those
// pass-through runs, which one busy moment cannot swing. At the end one
// table lists every effect's ratio, worst first, with the goal it is held
// to: distortions 1.3×, colour filters 2×, the strong blurs 3×. Counters give the worst ratio of each
// kind and how many effects miss their goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>

#include "bench/BenchImages.h"
#include "bench/BenchTiming.h"
#include "effects/distortions/NormalEffect.h"
#include "effects/engine/EffectDisplayLists.h"
#include "effects/engine/FilterEngine.h"

using namespace gurnbox;

namespace {

using bench::haveGpu;
using bench::seconds;

struct EffectRatio {
    QString name;
    QString kind;
    double milliseconds = 0;
    double ratio = 0;
    double goal = 0;
};

bool isStrongBlur(const QString& className)
{
    return className == "PlushEffect" || className == "CreepEffect" || className == "StrongBlurFilter";
}

void printWorstFirst(std::vector<EffectRatio> ratios, double passThroughMs)
{
    std::sort(ratios.begin(), ratios.end(), [](const auto& a, const auto& b) { return a.ratio > b.ratio; });
    std::printf("\nEvery 12 MP effect against the pass-through (median %.0f ms), worst first:\n", passThroughMs);
    std::printf("%-32s %-11s %10s %8s %6s\n", "effect", "kind", "ms", "ratio", "goal");
    for (const auto& r : ratios)
        std::printf("%-32s %-11s %10.0f %8.2f %5.1f%s\n", qPrintable(r.name), qPrintable(r.kind), r.milliseconds,
                    r.ratio, r.goal, r.ratio > r.goal ? "  over" : "");
    std::fflush(stdout);
}

void wholeCatalogue(benchmark::State& state)
{
    if (!haveGpu(state))
        return;
    const EffectImage picture(bench::still12MP());
    const FilterEngine& engine = FilterEngine::instance();
    EffectDisplayLists lists(engine);
    auto normal = std::make_shared<NormalEffect>();
    // One run of each before timing, so no figure includes a shader compile.
    benchmark::DoNotOptimize(normal->imageByFilteringImage(picture));

    std::vector<EffectRatio> ratios;
    std::vector<double> passThroughs;
    auto measure = [&](const QString& name, const QString& kind, double goal, const std::function<void()>& apply) {
        apply();
        passThroughs.push_back(seconds([&] { benchmark::DoNotOptimize(normal->imageByFilteringImage(picture)); }));
        const double s = seconds(apply);
        ratios.push_back({name, kind, 1000 * s, 0, goal});
        return s;
    };
    for (auto _ : state) {
        ratios.clear();
        passThroughs.clear();
        double total = 0;
        for (const Distortion& d : engine.distortions()) {
            if (EffectDisplayLists::zoomedGroupClasses().contains(d.className))
                continue;
            total += measure(d.className, "distortion", 1.3,
                             [&] { benchmark::DoNotOptimize(lists.makeDistortionEntry(d, picture)); });
        }
        for (const FilterWrapper& f : engine.filters())
            total += measure(f.className.isEmpty() ? f.name : f.className, "colour", isStrongBlur(f.className) ? 3 : 2,
                             [&] { benchmark::DoNotOptimize(engine.applyEffect(f, picture, picture.pixelSize())); });
        state.SetIterationTime(total);
    }
    if (ratios.empty())
        return;
    std::nth_element(passThroughs.begin(), passThroughs.begin() + passThroughs.size() / 2, passThroughs.end());
    const double passThroughMs = 1000 * passThroughs[passThroughs.size() / 2];
    for (auto& r : ratios)
        r.ratio = r.milliseconds / passThroughMs;
    double worstDistortion = 0, worstColour = 0;
    int over = 0;
    for (const auto& r : ratios) {
        (r.kind == "distortion" ? worstDistortion : worstColour) =
            std::max(r.kind == "distortion" ? worstDistortion : worstColour, r.ratio);
        over += r.ratio > r.goal;
    }
    state.counters["effects"] = double(ratios.size());
    state.counters["worst_distortion_ratio"] = worstDistortion;
    state.counters["worst_colour_ratio"] = worstColour;
    state.counters["over_goal"] = over;
    state.counters["passthrough_median_ms"] = passThroughMs;
    printWorstFirst(ratios, passThroughMs);
}

const bool registered = [] {
    benchmark::RegisterBenchmark("Catalogue12MP/EveryEffect", wholeCatalogue)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    return true;
}();

} // namespace
