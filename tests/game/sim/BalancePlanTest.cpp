/*
 * Checks the list of runs that BalancePlan::Runs makes from the loaded content; no run is played
 * here. The fixture loads the content for each test, before its constructor body looks at it. One
 * test builds the full product of levels, modes, difficulties and bots by hand and compares it
 * with the plan, the other asks for two levels and checks count and order.
 */
#include "game/sim/BalancePlan.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "game/sim/Simulation.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace gridhold {
namespace {

class BalancePlanTest : public ::testing::Test {
protected:
    // EXPECT because a constructor cannot hold an ASSERT, which returns from the function it
    // stands in.
    BalancePlanTest() { EXPECT_NE(loaded.Content, nullptr); }

    const ContentLoadResult loaded = ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR);
};

TEST_F(BalancePlanTest, EveryCampaignLevelIsPlayedInEveryModeAndDifficultyByEachBotWithTheSimulatorsDefaults)
{
    const std::vector<SimulationOptions> runs = BalancePlan::Runs(*loaded.Content, GRIDHOLD_DATA_SOURCE_DIR, {});

    std::set<std::tuple<std::string, LevelMode, DifficultyLevel, std::string>> expected;
    for (const auto& level : loaded.Content->CampaignLevels().All()) {
        for (const LevelMode mode : {LevelMode::Normal, LevelMode::Heroic, LevelMode::Iron}) {
            for (const DifficultyLevel difficulty :
                 {DifficultyLevel::Easy, DifficultyLevel::Normal, DifficultyLevel::Hard, DifficultyLevel::Hardcore}) {
                for (const char* bot : {"none", "greedy"}) {
                    // Each level adds 3 * 4 * 2 = 24 entries.
                    expected.emplace(level->Id(), mode, difficulty, bot);
                }
            }
        }
    }
    std::set<std::tuple<std::string, LevelMode, DifficultyLevel, std::string>> planned;
    const SimulationOptions defaults;
    for (const SimulationOptions& run : runs) {
        planned.emplace(run.LevelId, run.Mode, run.Difficulty, run.Bot);
        EXPECT_TRUE(Simulation::IsKnownBot(run.Bot)) << run.Bot;
        EXPECT_EQ(run.ContentFolder, GRIDHOLD_DATA_SOURCE_DIR);
        EXPECT_EQ(run.Seed, defaults.Seed);
        EXPECT_EQ(run.Campaign, defaults.Campaign);
        EXPECT_FALSE(run.DataFolder);
        EXPECT_EQ(run.MaxSeconds, defaults.MaxSeconds);
        EXPECT_FALSE(run.Events);
    }
    // The set swallows a run planned twice, so the plain count is compared too.
    EXPECT_EQ(runs.size(), expected.size()) << "a run is planned twice";
    EXPECT_EQ(planned, expected);
    // Without campaign levels both sets would be empty and equal, and nothing would have been
    // tested.
    EXPECT_FALSE(expected.empty());
}

TEST_F(BalancePlanTest, NamedLevelsKeepOnlyTheirRunsInTheContentsOrder)
{
    // The names are passed in the reverse of the expected order, so a plan that followed the
    // argument would fail.
    const std::vector<SimulationOptions> runs =
        BalancePlan::Runs(*loaded.Content, GRIDHOLD_DATA_SOURCE_DIR, {"Level_05_Alliance", "Level_01_Alliance"});

    ASSERT_EQ(runs.size(), 2u * 3u * 4u * 2u);
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // Of 48 runs, 0 to 23 belong to the first level and 24 to 47 to the other.
        EXPECT_EQ(runs[run].LevelId, run < runs.size() / 2 ? "Level_01_Alliance" : "Level_05_Alliance");
    }
}

} // namespace
} // namespace gridhold
