#pragma once

#include "game/progress/CampaignLevelResult.h"
#include "game/world/ProgressEnums.h"

#include <map>
#include <string>

namespace gridhold {

// The progress of one campaign level: its state and its results per level mode.
struct CampaignLevelConfig {
    // The result of the mode, created empty when the mode was never played.
    CampaignLevelResult& GetLevelResult(LevelMode mode) { return Results[mode]; }
    int GetLevelResultForDifficulty(LevelMode mode, DifficultyLevel difficulty)
    {
        return GetLevelResult(mode).GetScore(difficulty);
    }
    // Best score of the mode over all difficulties; 0 when the mode was never played.
    int GetBestLevelScore(LevelMode mode) const;

    std::string Id;
    LevelState State = LevelState::Unknown;
    std::map<LevelMode, CampaignLevelResult> Results;

    bool operator==(const CampaignLevelConfig&) const = default;
};

} // namespace gridhold
