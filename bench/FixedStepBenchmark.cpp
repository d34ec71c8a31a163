#include "AllocationCounter.h"
#include "BenchArena.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

namespace gridhold::bench {
namespace {

// Ten seconds of play: every pool, list, matrix and event has reached its working size.
constexpr int WarmUpSteps = 500;

// One iteration is one frame that runs one fixed step: the units registry's whole loop with its
// range and collision passes, plus the engine's frame around it (routines, pools, destruction).
void FixedStep(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    BenchArena arena;
    arena.Run(WarmUpSteps);

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        arena.Step();
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);

    state.counters["allocs/step"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["surface"] = arena.SurfaceEnemyCount();
    state.counters["air"] = arena.AirEnemyCount();
    state.counters["towers"] = arena.TowerCount();
    state.counters["bullets"] = arena.BulletCount();
}

BENCHMARK(FixedStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gridhold::bench

BENCHMARK_MAIN();
