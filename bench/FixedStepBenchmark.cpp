#include "AllocationCounter.h"
#include "BenchArena.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <tuple>

namespace gridhold::bench {
namespace {

// Ten seconds of play: every pool, list, set and event has reached its working size.
constexpr int WarmUpSteps = 600;

// One iteration is one frame that runs one fixed step: the units registry's whole loop with its
// range and collision passes, plus the engine's frame around it (routines, pools, destruction).
// The arguments are the battle's size and whether the passes are the plain reference that
// compares every pair instead of the grid the game uses.
void FixedStep(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    const BenchArena::Size size {.Enemies = static_cast<int>(state.range(0)),
                                 .Towers = static_cast<int>(state.range(1)),
                                 .Bullets = static_cast<int>(state.range(2))};
    BenchArena arena(size, state.range(3) != 0);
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

void BattleSizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"enemies", "towers", "bullets", "plain"});
    for (const auto& [enemies, towers, bullets] : {std::tuple {100, 20, 50}, {500, 150, 200}, {2000, 150, 500}, {10000, 500, 500}}) {
        for (const int plain : {0, 1}) {
            benchmark->Args({enemies, towers, bullets, plain});
        }
    }
}

BENCHMARK(FixedStep)->Apply(BattleSizes)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gridhold::bench

BENCHMARK_MAIN();
