/*
 * Plays the runs of one level through BalancePool::Play and then one by one through
 * Simulation::Run, and expects equal outcomes at equal indexes. Played turns an outcome into text,
 * so that a whole result is compared at once and a mismatch can be read in the failure.
 */
#include "game/sim/BalancePool.h"

#include "content/ContentLoader.h"
#include "game/sim/BalancePlan.h"
#include "game/sim/SimulationOptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace gridhold {
namespace {

// Everything a run reports but the time it took.
std::string Played(const SimulationOutcome& outcome)
{
    if (!outcome.Result) {
        return "error: " + outcome.Error;
    }
    SimulationResult result = *outcome.Result;
    // The wall time differs between two plays of the same run and would break the comparison; only
    // the copy is changed.
    result.WallMs = 0.0;
    return result.ToJson();
}

TEST(BalancePoolTest, RunsSideBySideEndAsTheSameRunsOneByOne)
{
    const ContentLoadResult loaded = ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR);
    ASSERT_NE(loaded.Content, nullptr);
    const std::vector<SimulationOptions> runs =
        BalancePlan::Runs(*loaded.Content, GRIDHOLD_DATA_SOURCE_DIR, {"Level_03_Empire"});

    const std::vector<SimulationOutcome> sideBySide = BalancePool::Play(runs, 3);

    ASSERT_EQ(sideBySide.size(), runs.size());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        std::ostringstream events;
        const SimulationOutcome alone = Simulation::Run(runs[run], events);
        // A run that fails in both ways would compare equal, so the lone one must have a result.
        ASSERT_TRUE(alone.Result) << alone.Error;
        EXPECT_EQ(Played(sideBySide[run]), Played(alone)) << "run " << run;
    }
}

} // namespace
} // namespace gridhold
