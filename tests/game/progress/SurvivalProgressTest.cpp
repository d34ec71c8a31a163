/*
 * Checks the survival record on three levels written for the test: how level records come into
 * being, how completing a level opens its children, and how currency balances move. Each test gets
 * its own content, save and record, joined before the test body runs.
 */
#include "TestContent.h"

#include "game/progress/PlayerProgress.h"
#include "game/progress/SurvivalProgress.h"

#include <gtest/gtest.h>

using namespace gridhold;

namespace {

// Three survival levels: the first open at start and opening the other two.
std::vector<test::TestContent::Edit> SurvivalLevels()
{
    // The level edits assign a whole new document and drop whatever the file held; the settings
    // edit replaces one key and keeps the rest.
    return {
        {"survival/Survival_01.json",
         [](nlohmann::json& level) {
             level = {{"SceneName", "Survival_01"}, {"IsLevelOpenedAtStart", true}, {"ChildLevels", {"Survival_02", "Survival_03"}}};
         }},
        {"survival/Survival_02.json", [](nlohmann::json& level) { level = {{"SceneName", "Survival_02"}}; }},
        {"survival/Survival_03.json", [](nlohmann::json& level) { level = {{"SceneName", "Survival_03"}}; }},
        {"settings/LevelSettings.json",
         [](nlohmann::json& settings) { settings["SurvivalLevels"] = {"Survival_01", "Survival_02", "Survival_03"}; }},
    };
}

// Members are built in the order they stand: the save takes its settings from the content, and the
// record gets its pointer to the save only once all three exist.
class SurvivalProgressTest : public ::testing::Test {
protected:
    const SurvivalLevel& Level(int number) const
    {
        return *content.Content().SurvivalLevels().Find("Survival_0" + std::to_string(number));
    }

    SurvivalProgressTest() { progress.SetPlayerProgress(&save); }

    test::TestContent content {SurvivalLevels()};
    // The record reaches the configured levels through the save it belongs to.
    PlayerProgress save {"Slot_1", content.Content().GetLevelSettings()};
    SurvivalProgress progress {"Survival", "Survival"};
};

} // namespace

TEST_F(SurvivalProgressTest, ALevelNeverSeenGetsItsRecordOnFirstUse)
{
    EXPECT_EQ(progress.GetLevelState(Level(1)), LevelState::Opened);
    EXPECT_EQ(progress.GetLevelState(Level(2)), LevelState::Closed);
    // Asking about levels 1 and 2 made one record each; level 3 was not asked about and has none.
    EXPECT_EQ(progress.LevelConfigs.size(), 2u);
    EXPECT_EQ(progress.GetLevelConfig(Level(1)).GetLevelResult().Score, 0);
}

TEST_F(SurvivalProgressTest, CompletingTwiceOpensTheChildrenOnce)
{
    int opened = 0;
    const auto subscription = progress.OnLevelOpened.Subscribe([&](const SurvivalLevel&) { ++opened; });
    EXPECT_EQ(progress.GetNextLevel(), &Level(2));
    EXPECT_TRUE(progress.HasLevelToOpen());

    progress.CompleteLevel(Level(1));
    progress.CompleteLevel(Level(1));

    // Levels 2 and 3 open at the first completion. The second completion adds nothing, or the
    // count would be 4.
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(progress.GetLevelState(Level(1)), LevelState::Completed);
    EXPECT_EQ(progress.GetCurrentLevel(), &Level(3));
    EXPECT_FALSE(progress.HasLevelToOpen());
    EXPECT_EQ(progress.GetNextLevel(), &Level(1));
}

TEST_F(SurvivalProgressTest, BalancesMayGoBelowZero)
{
    progress.GiveCurrency("Dollar", 5);
    progress.TakeCurrency("Dollar", 8);
    EXPECT_EQ(progress.GetCurrencyBalance("Dollar"), -3);
    // Reading a currency that was never given makes an entry with 0, hence the two balances below.
    EXPECT_EQ(progress.GetCurrencyBalance("Gem"), 0);
    EXPECT_EQ(progress.CurrencyBalances.size(), 2u);
}
