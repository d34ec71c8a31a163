/*
 * Plays shipped levels through Simulation::Run and checks how they end: wins with the greedy bot
 * on Easy, defeats with the bot "none", equal outcomes for equal seeds, and abilities and boosters
 * put to use. These tests go through Play, which turns a few arguments into options and hands back
 * the bare result. The booking test fills in the options itself, because its two runs must share
 * one data folder for the second to find the save of the first.
 */
#include "game/sim/GreedyBot.h"
#include "game/sim/Simulation.h"
#include "game/sim/SimulationOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

namespace gridhold {
namespace {

SimulationResult Play(const std::string& level, const std::string& bot, std::uint64_t seed = 1,
                      DifficultyLevel difficulty = DifficultyLevel::Easy)
{
    SimulationOptions options;
    options.LevelId = level;
    options.ContentFolder = GRIDHOLD_DATA_SOURCE_DIR;
    options.Difficulty = difficulty;
    options.Bot = bot;
    options.Seed = seed;
    std::ostringstream events;
    const SimulationOutcome outcome = Simulation::Run(options, events);
    EXPECT_TRUE(outcome.Result) << outcome.Error;
    // A failed run has already been reported by the EXPECT above; the default result lets the
    // caller's own checks run instead of dereferencing an empty optional.
    return outcome.Result.value_or(SimulationResult {});
}

// The campaign levels whose Normal scene ships.
std::set<std::string> ShippedLevels()
{
    std::set<std::string> levels;
    const std::filesystem::path data(GRIDHOLD_DATA_SOURCE_DIR);
    for (const auto& entry : std::filesystem::directory_iterator(data / "levels")) {
        const std::string id = entry.path().stem().string();
        if (std::filesystem::exists(data / "scenes" / (id + ".json"))) {
            levels.insert(id);
        }
    }
    return levels;
}

} // namespace

TEST(GreedyBotScenarioTest, TheFirstLevelIsWonWithTenLivesOrMore)
{
    const SimulationResult result = Play("Level_01_Alliance", GreedyBot::Name);
    EXPECT_EQ(result.Result, "Victory");
    EXPECT_GE(result.Lives, 10);
    EXPECT_GT(result.EnemiesKilled, 0);
}

TEST(GreedyBotScenarioTest, EveryShippedSceneIsWonOnEasyAndLostUndefended)
{
    const std::set<std::string> levels = ShippedLevels();
    // Without this floor, an empty or half-read data folder would let the loop below pass with
    // nothing played.
    ASSERT_GE(levels.size(), 8u);
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        const SimulationResult defended = Play(level, GreedyBot::Name);
        EXPECT_EQ(defended.Result, "Victory") << defended.Lives << " lives at wave " << defended.Wave;
        EXPECT_EQ(Play(level, "none").Result, "Defeat");
    }
}

TEST(GreedyBotScenarioTest, TheSameSeedReplaysTheSameGame)
{
    const SimulationResult first = Play("Level_04_Alliance", GreedyBot::Name, 3);
    const SimulationResult second = Play("Level_04_Alliance", GreedyBot::Name, 3);
    EXPECT_EQ(first.StateHash, second.StateHash);
    EXPECT_EQ(first.Money, second.Money);
    EXPECT_EQ(first.Steps, second.Steps);
}

TEST(GreedyBotScenarioTest, AbilitiesAndBoostersAreFiredWhenWorthIt)
{
    const SimulationResult played = Play("Level_05_Alliance", GreedyBot::Name, 1, DifficultyLevel::Normal);
    EXPECT_GT(played.AbilitiesUsed, 0);
    EXPECT_GT(played.BoostersUsed, 0);
    const SimulationResult undefended = Play("Level_05_Alliance", "none", 1, DifficultyLevel::Normal);
    EXPECT_EQ(undefended.AbilitiesUsed, 0);
    EXPECT_EQ(undefended.BoostersUsed, 0);
}

} // namespace gridhold

namespace gridhold {

TEST(GreedyBotScenarioTest, AWinIsBookedIntoTheSaveAndAReplaySeesTheLevelCompleted)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "gridhold-sim-booking";
    // A failed ASSERT returns before the cleanup at the end, so a save may remain from an earlier
    // run; it would make the first win here look like a replay.
    std::filesystem::remove_all(folder);
    SimulationOptions options;
    options.LevelId = "Level_01_Alliance";
    options.ContentFolder = GRIDHOLD_DATA_SOURCE_DIR;
    options.Difficulty = DifficultyLevel::Easy;
    options.Bot = GreedyBot::Name;
    // Both runs use these same options, so the second starts from the progress that the first
    // wrote to this folder.
    options.DataFolder = folder.string();
    std::ostringstream events;

    const SimulationResult first = Simulation::Run(options, events).Result.value_or(SimulationResult {});
    ASSERT_EQ(first.Result, "Victory");
    EXPECT_EQ(first.Stars, 3);
    EXPECT_EQ(first.ResearchPointsEarned, 30);
    EXPECT_GT(first.CoinsEarned, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "save.dat"));

    // The best score is already three stars: a second win earns no research points for stars.
    const SimulationResult second = Simulation::Run(options, events).Result.value_or(SimulationResult {});
    ASSERT_EQ(second.Result, "Victory");
    EXPECT_EQ(second.ResearchPointsEarned, 0);
    std::filesystem::remove_all(folder);
}

} // namespace gridhold
