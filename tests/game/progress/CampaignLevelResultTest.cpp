/*
 * Checks how scores per difficulty combine into cumulative and best scores, and which reads add
 * entries to the stored results.
 */
#include "game/progress/CampaignLevelConfig.h"

#include <gtest/gtest.h>

using namespace gridhold;

TEST(CampaignLevelResult, AWinOnAHarderDifficultyCountsForTheEasierOnes)
{
    struct Case {
        int Easy, Normal, Hard;
        LevelScore Expected;
    };
    // A difficulty takes the highest of its own and the harder scores: {1, 3, 2} keeps Hard at 2
    // and gives Normal max(3, 2) = 3 and Easy 3.
    const Case cases[] {
        {0, 0, 2, {2, 2, 2}},
        {3, 1, 0, {3, 1, 0}},
        {1, 3, 2, {3, 3, 2}},
        {0, 0, 0, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        CampaignLevelResult result;
        result.SetScore(DifficultyLevel::Easy, c.Easy);
        result.SetScore(DifficultyLevel::Normal, c.Normal);
        result.SetScore(DifficultyLevel::Hard, c.Hard);
        EXPECT_EQ(result.GetScoreCumulative(), c.Expected) << c.Easy << c.Normal << c.Hard;
    }
}

TEST(CampaignLevelResult, ReadingAMissingScoreStoresZero)
{
    CampaignLevelResult result;
    EXPECT_EQ(result.GetBestScore(), 0);
    EXPECT_EQ(result.GetScore(DifficultyLevel::Hard), 0);
    // Only Hard is stored, so GetBestScore on the empty result returned 0 without adding an entry.
    EXPECT_EQ(result.GetScores(), (CampaignLevelResult::Scores {{DifficultyLevel::Hard, 0}}));

    result.SetScore(DifficultyLevel::Hardcore, 2);
    result.SetScore(DifficultyLevel::Easy, 1);
    EXPECT_EQ(result.GetBestScore(), 2);
}

TEST(CampaignLevelConfig, BestScoreOfAModeNeverPlayedIsZeroAndCreatesNothing)
{
    CampaignLevelConfig level;
    level.GetLevelResult(LevelMode::Heroic).SetScore(DifficultyLevel::Normal, 2);
    EXPECT_EQ(level.GetBestLevelScore(LevelMode::Heroic), 2);
    EXPECT_EQ(level.GetBestLevelScore(LevelMode::Iron), 0);
    // Checked before the next read, because GetLevelResultForDifficulty does add the missing mode.
    EXPECT_FALSE(level.Results.contains(LevelMode::Iron));
    EXPECT_EQ(level.GetLevelResultForDifficulty(LevelMode::Iron, DifficultyLevel::Easy), 0);
    EXPECT_TRUE(level.Results.contains(LevelMode::Iron));
}
