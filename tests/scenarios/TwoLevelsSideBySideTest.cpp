#include "game/sim/Simulation.h"
#include "game/sim/SimulationOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>

namespace gridhold {
namespace {

// What a run leaves to compare: how it ended, the state it ended in and every event on the way.
struct LevelRun {
    std::string Error;
    std::string Result;
    int Lives = 0;
    long long Steps = 0;
    std::string StateHash;
    std::string Events;
};

LevelRun Play(const SimulationOptions& options)
{
    std::ostringstream events;
    const SimulationOutcome outcome = Simulation::Run(options, events);
    LevelRun run;
    run.Error = outcome.Error;
    if (outcome.Result) {
        run.Result = outcome.Result->Result;
        run.Lives = outcome.Result->Lives;
        run.Steps = outcome.Result->Steps;
        run.StateHash = outcome.Result->StateHash;
    }
    run.Events = events.str();
    return run;
}

SimulationOptions Options(const std::string& level, const std::string& bot)
{
    SimulationOptions options;
    options.LevelId = level;
    options.Bot = bot;
    options.ContentFolder = GRIDHOLD_DATA_SOURCE_DIR;
    options.Events = true;
    return options;
}

void ExpectSameRun(const LevelRun& together, const LevelRun& alone, const std::string& level)
{
    SCOPED_TRACE(level);
    ASSERT_TRUE(alone.Error.empty()) << alone.Error;
    ASSERT_TRUE(together.Error.empty()) << together.Error;
    EXPECT_EQ(together.Result, alone.Result);
    EXPECT_EQ(together.Lives, alone.Lives);
    EXPECT_EQ(together.Steps, alone.Steps);
    EXPECT_EQ(together.StateHash, alone.StateHash);
    EXPECT_EQ(together.Events, alone.Events);
}

// Two levels of different campaigns, one played by the bot and one left undefended, run at the
// same time on two threads of one process: neither may see anything of the other, so each ends
// exactly as it does when it runs alone.
TEST(TwoLevelsSideBySideTest, EachLevelEndsAsItDoesAlone)
{
    const SimulationOptions defended = Options("Level_01_Alliance", "greedy");
    const SimulationOptions undefended = Options("Level_03_Empire", "none");
    const LevelRun defendedAlone = Play(defended);
    const LevelRun undefendedAlone = Play(undefended);
    ASSERT_FALSE(defendedAlone.Events.empty());
    ASSERT_NE(defendedAlone.StateHash, undefendedAlone.StateHash);

    LevelRun defendedTogether;
    LevelRun undefendedTogether;
    {
        std::jthread first([&] { defendedTogether = Play(defended); });
        std::jthread second([&] { undefendedTogether = Play(undefended); });
    }

    ExpectSameRun(defendedTogether, defendedAlone, defended.LevelId);
    ExpectSameRun(undefendedTogether, undefendedAlone, undefended.LevelId);
}

} // namespace
} // namespace gridhold
