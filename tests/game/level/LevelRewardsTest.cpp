/*
 * Checks what winning a level pays, what the victory menus are told and what reaches the save
 * file. Each test plays wins through the fixture, which runs LevelRewards on one shared progress
 * record with menus that only record their figures. Because the record lives as long as the test,
 * a second win sees the results of the first, and the replay tests rely on that. The expected sums
 * all come from the edited reward numbers, not from the shipped ones.
 */
#include "../progress/TemporaryDataFolder.h"
#include "../progress/TestContent.h"

#include "game/level/IVictoryMenus.h"
#include "game/level/LevelRewards.h"
#include "game/progress/PlayerProgress.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Fixes the level's rewards so that the expected sums do not move when the shipped data is
// rebalanced. The update replaces the listed keys and leaves the rest of the level alone. Thirty
// Normal research points over three stars make ten a star. Only Iron has its custom reward
// switched on, so only Iron starts from a base other than 100.
std::vector<test::TestContent::Edit> RewardEdits()
{
    return {{"levels/Level_01_Alliance.json", [](nlohmann::json& level) {
                 level.update({{"Reward", 100}, {"EasyRewardBonus", 5}, {"NormalRewardBonus", 10}, {"HardRewardBonus", 20},
                               {"TwoStarsBonus", 15}, {"ThreeStarsBonus", 30}, {"NormalReserchPointsReward", 30},
                               {"HeroicResearchPointsReward", 20}, {"HeroicBonusReward", 10}, {"HeroicCustomReward", false},
                               {"IronResearchPointsReward", 20}, {"IronBonusReward", 25}, {"IronCustomReward", true},
                               {"IronCustomBaseReward", 60}});
             }}};
}

// A figure stays empty until its menu is shown, so a test can tell both which menu appeared and
// which did not. A second call to the same menu would overwrite the first.
struct RecordingMenus final : IVictoryMenus {
    void ShowNormalVictory(const NormalVictoryFigures& figures) override { Normal = figures; }
    void ShowHeroicVictory(const ModeVictoryFigures& figures) override { Heroic = figures; }
    void ShowIronVictory(const ModeVictoryFigures& figures) override { Iron = figures; }

    std::optional<NormalVictoryFigures> Normal;
    std::optional<ModeVictoryFigures> Heroic;
    std::optional<ModeVictoryFigures> Iron;
};

class LevelRewardsTest : public ::testing::Test {
protected:
    LevelRewardsTest()
        : save("Slot_1", content.Content().GetLevelSettings()), record(*save.CampaignProgresses.at("Alliance").normalCampaignModeProgress),
          level(content.Level("Level_01_Alliance"))
    {
        // The save needs its file before the first win, because winning writes the progress to
        // disk.
        save.SetFile(folder.Main());
        save.Validate();
    }

    // Wins the level once and returns what the menus were shown.
    RecordingMenus Win(LevelMode mode, int livesLeft, DifficultyLevel difficulty = DifficultyLevel::Normal, bool hardcore = false)
    {
        RecordingMenus menus;
        // LevelRewards is made anew for each win, so whatever carries over from one win to the
        // next has to come from the record.
        LevelRewards(record, menus).Complete({level, mode, difficulty, hardcore, livesLeft});
        return menus;
    }

    std::int64_t Coins() { return record.GetCurrencyBalanceValue(*level.RewardCurrency()); }

    // The order of these members matters: the save is built from the content, and the record is a
    // reference into the save.
    test::TemporaryDataFolder folder;
    test::TestContent content {RewardEdits()};
    PlayerProgress save;
    CampaignProgress& record;
    const CampaignLevel& level;
};

} // namespace

TEST_F(LevelRewardsTest, LivesLeftScoreANormalWin)
{
    struct Case {
        int Lives;
        int Stars;
        int HealthBonus;
    };
    // The cases sit on both sides of each limit: 10 lives give three stars, 9 and 5 give two, and
    // 4 gives one.
    for (const Case& c : {Case {10, 3, 30}, Case {9, 2, 15}, Case {5, 2, 15}, Case {4, 1, 0}}) {
        EXPECT_EQ(LevelRewards::StarsForLives(c.Lives), c.Stars) << c.Lives;
        // Wiping the results and points makes each case a first win. Otherwise the three stars of
        // the first case would leave the later ones with no research to earn.
        record.GetLevelConfig(level)->Results.clear();
        record.ResearchPoints = 0;

        const RecordingMenus menus = Win(LevelMode::Normal, c.Lives);

        ASSERT_TRUE(menus.Normal) << c.Lives;
        // With 9 lives, for example, two stars earn 2 * 10 = 20 research points, and the coins are
        // 100 + 10 + 15 = 125.
        const NormalVictoryFigures expected {
            .ResearchPointsEarned = c.Stars * 10,
            .ResultResearchPoints = c.Stars * 10,
            .TotalResearchPoints = 30,
            .Stars = c.Stars,
            .CompleteReward = 100,
            .DifficultyBonus = 10,
            .HealthBonus = c.HealthBonus,
            .TotalReward = 110 + c.HealthBonus,
            .IsHardcore = false,
        };
        EXPECT_EQ(*menus.Normal, expected) << c.Lives;
        EXPECT_EQ(record.GetResearchPointsBalance(), c.Stars * 10) << c.Lives;
        EXPECT_EQ(record.GetLevelConfig(level)->GetLevelResultForDifficulty(LevelMode::Normal, DifficultyLevel::Normal), c.Stars);
    }
}

TEST_F(LevelRewardsTest, AWinBooksTheLevelAndSavesOnce)
{
    // The capture starts after the fixture is set up, so the count below covers the win alone and
    // shows that it saved once.
    LogCapture log;
    Win(LevelMode::Normal, 12);

    EXPECT_EQ(log.Count(LogLevel::Info, "Temp progress file validated successfully."), 1);
    EXPECT_EQ(record.GetLevelState(level), LevelState::Completed);
    EXPECT_EQ(record.GetLevelState(content.Level("Level_02_Alliance")), LevelState::Opened);
    // Twelve lives still count as three stars: 100 + 10 + 30 = 140.
    EXPECT_EQ(Coins(), 140);
    std::unique_ptr<PlayerProgress> saved;
    // Reading the file into a separate object proves the win reached the disk and not just the
    // record in memory.
    ASSERT_TRUE(PlayerProgress::TryReadAndValidate(folder.Main(), saved, "test"));
    CampaignProgress& savedRecord = *saved->CampaignProgresses.at("Alliance").normalCampaignModeProgress;
    EXPECT_EQ(savedRecord.GetResearchPointsBalance(), 30);
    EXPECT_EQ(savedRecord.GetCurrencyBalanceValue(*level.RewardCurrency()), 140);
    EXPECT_EQ(savedRecord.GetLevelState(level), LevelState::Completed);
}

TEST_F(LevelRewardsTest, AWinThatCannotBeSavedIsLoggedAndToldToTheMenu)
{
    EXPECT_TRUE(Win(LevelMode::Normal, 12).Normal->ProgressSaved);
    // A folder standing where the save file should be refuses every save.
    std::filesystem::remove(folder.Main());
    // The inner folder keeps the blocking one from being empty, so a plain remove cannot clear it
    // out of the way.
    std::filesystem::create_directories(folder.Main() / "inside");
    LogCapture log;

    EXPECT_FALSE(Win(LevelMode::Normal, 12).Normal->ProgressSaved);
    EXPECT_FALSE(Win(LevelMode::Heroic, 12).Heroic->ProgressSaved);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The win of Level_01_Alliance in Normal mode could not be saved."));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "The win of Level_01_Alliance in Heroic mode could not be saved."));
}

TEST_F(LevelRewardsTest, AReplayThatDoesNotBeatTheBestPaysCoinsButNoResearch)
{
    Win(LevelMode::Normal, 10);
    const std::int64_t coinsAfterFirst = Coins();

    // Six lives make two stars, worth 20 points, but the earlier three stars already paid 30, so
    // nothing is earned. Coins do not depend on the best score and are paid in full.
    const RecordingMenus replay = Win(LevelMode::Normal, 6);

    ASSERT_TRUE(replay.Normal);
    EXPECT_EQ(replay.Normal->ResearchPointsEarned, 0);
    EXPECT_EQ(replay.Normal->ResultResearchPoints, 20);
    EXPECT_EQ(replay.Normal->TotalReward, 100 + 10 + 15);
    EXPECT_EQ(Coins(), coinsAfterFirst + 125);
    EXPECT_EQ(record.GetResearchPointsBalance(), 30);
    EXPECT_EQ(record.GetLevelConfig(level)->GetBestLevelScore(LevelMode::Normal), 3);
}

TEST_F(LevelRewardsTest, HeroicPaysResearchOnlyOnTheFirstWin)
{
    const RecordingMenus first = Win(LevelMode::Heroic, 1, DifficultyLevel::Hard);
    const RecordingMenus second = Win(LevelMode::Heroic, 1, DifficultyLevel::Hard);

    ASSERT_TRUE(first.Heroic && second.Heroic);
    EXPECT_FALSE(first.Normal || first.Iron);
    // Heroic has no custom base here, so the coins are 100 + 20 + 10 = 130 for either win and 260
    // for both. On the second win only the points earned drop to zero; the result still reads 20.
    const ModeVictoryFigures expected {
        .ResearchPointsEarned = 20,
        .ResultResearchPoints = 20,
        .TotalResearchPoints = 20,
        .CompleteReward = 100,
        .DifficultyBonus = 20,
        .ModeBonus = 10,
        .TotalReward = 130,
        .IsHardcore = false,
    };
    EXPECT_EQ(*first.Heroic, expected);
    ModeVictoryFigures again = expected;
    again.ResearchPointsEarned = 0;
    EXPECT_EQ(*second.Heroic, again);
    EXPECT_EQ(record.GetResearchPointsBalance(), 20);
    EXPECT_EQ(Coins(), 260);
}

TEST_F(LevelRewardsTest, IronUsesItsOwnBaseRewardAndModeBonus)
{
    // Hardcore is passed here as the campaign mode while the difficulty stays Easy, so the Easy
    // bonus still applies: 60 + 5 + 25 = 90. The custom base of 60 stands in place of the usual
    // 100.
    const RecordingMenus menus = Win(LevelMode::Iron, 1, DifficultyLevel::Easy, true);

    ASSERT_TRUE(menus.Iron);
    EXPECT_EQ(menus.Iron->CompleteReward, 60);
    EXPECT_EQ(menus.Iron->DifficultyBonus, 5);
    EXPECT_EQ(menus.Iron->ModeBonus, 25);
    EXPECT_EQ(menus.Iron->TotalReward, 90);
    EXPECT_TRUE(menus.Iron->IsHardcore);
    // The Hardcore campaign mode hides the coins on the menu but still pays them.
    EXPECT_EQ(Coins(), 90);
    EXPECT_EQ(record.GetLevelConfig(level)->GetBestLevelScore(LevelMode::Iron), 2);
}

TEST_F(LevelRewardsTest, HardcoreDifficultyPaysNoDifficultyBonus)
{
    // This is the reverse of the Iron case: the difficulty is Hardcore and the campaign flag is
    // off. The sum is 100 + 0 + 30 = 130.
    const RecordingMenus menus = Win(LevelMode::Normal, 10, DifficultyLevel::Hardcore);
    ASSERT_TRUE(menus.Normal);
    EXPECT_EQ(menus.Normal->DifficultyBonus, 0);
    EXPECT_EQ(menus.Normal->TotalReward, 130);
}
