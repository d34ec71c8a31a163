#include "AllocationCounter.h"
#include "TowerBattle.h"

#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

namespace gridhold::bench {
namespace {

// The battle is warm once a stretch of this many steps allocates nothing: the road and the lane
// are full, every tower has fired, and every pooled object the battle keeps reusing has been
// spawned, killed and handed back at least once (each allocates its parameters the first time).
constexpr int WarmUpWindow = 1000;
constexpr int MaxWarmUpSteps = 50000;

void WarmUp(TowerBattle& battle)
{
    for (int steps = 0; steps < MaxWarmUpSteps; steps += WarmUpWindow) {
        const std::uint64_t before = AllocationCounter::Count();
        battle.Run(WarmUpWindow);
        if (AllocationCounter::Count() == before) {
            return;
        }
    }
}

// One iteration is one frame that runs one fixed step of the battle: enemies walking and dying,
// every tower kind aiming, firing, burning, shocking, slowing and boosting, projectiles flying,
// the range and collision passes, and the replacements joining the road.
void TowerBattleStep(benchmark::State& state)
{
    engine::Log::SetConsoleEnabled(false);
    // One battle for every run the benchmark makes, warmed once.
    static TowerBattle battle({});
    static const bool warm = (WarmUp(battle), true);
    static_cast<void>(warm);

    const std::uint64_t allocationsBefore = AllocationCounter::Count();
    for (auto _ : state) {
        battle.Step();
    }
    const auto allocations = static_cast<double>(AllocationCounter::Count() - allocationsBefore);

    state.counters["allocs/step"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["ground"] = battle.GroundEnemyCount();
    state.counters["air"] = battle.AirEnemyCount();
    state.counters["towers"] = battle.TowerCount();
    state.counters["projectiles"] = battle.ProjectileCount();
}

BENCHMARK(TowerBattleStep)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace gridhold::bench
