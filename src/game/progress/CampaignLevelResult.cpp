/*
 * Stores one score per difficulty and derives the best and the cumulative scores from them.
 */
#include "game/progress/CampaignLevelResult.h"

#include <algorithm>

namespace gridhold {

int CampaignLevelResult::GetScore(DifficultyLevel difficulty)
{
    return _scores.try_emplace(difficulty, 0).first->second;
}

void CampaignLevelResult::SetScore(DifficultyLevel difficulty, int value)
{
    _scores[difficulty] = value;
}

int CampaignLevelResult::GetBestScore() const
{
    int best = 0;
    for (const auto& [difficulty, score] : _scores) {
        best = std::max(best, score);
    }
    return best;
}

// A score also counts for the easier difficulties: easy 1, normal 3 and hard 2 give 3, 3 and 2.
// Reading goes through GetScore, which stores missing difficulties as 0, so this cannot be const.
LevelScore CampaignLevelResult::GetScoreCumulative()
{
    const int easy = GetScore(DifficultyLevel::Easy);
    const int normal = GetScore(DifficultyLevel::Normal);
    const int hard = GetScore(DifficultyLevel::Hard);
    return LevelScore {
        .EasyScore = std::max({easy, normal, hard, 0}),
        .MediumScore = std::max({normal, hard, 0}),
        .HardScore = std::max(hard, 0),
    };
}

} // namespace gridhold
