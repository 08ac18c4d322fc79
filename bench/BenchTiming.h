#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

#include "effects/gpu/GpuContext.h"

// What the same-run comparisons share: wall time of one piece of work, and
// skipping a benchmark cleanly on a machine without a GL context.
namespace gurnbox::bench {

inline double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline bool haveGpu(benchmark::State& state)
{
    if (gpu::GpuContext::shared().isAvailable())
        return true;
    state.SkipWithError("no GL context");
    return false;
}

} // namespace gurnbox::bench
