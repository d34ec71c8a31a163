#pragma once

#include "game/progress/LevelScore.h"

#include "content/Enums.h"

#include <map>

namespace gridhold {

// Best star score of one level in one level mode, per difficulty.
class CampaignLevelResult {
public:
    using Scores = std::map<DifficultyLevel, int>;

    // The stored score; a difficulty never scored is stored as 0 first.
    int GetScore(DifficultyLevel difficulty);
    void SetScore(DifficultyLevel difficulty, int value);
    // The largest stored score, at least 0.
    int GetBestScore() const;
    LevelScore GetScoreCumulative();

    const Scores& GetScores() const { return _scores; }
    Scores& GetScores() { return _scores; }

    bool operator==(const CampaignLevelResult&) const = default;

private:
    Scores _scores;
};

} // namespace gridhold
