#pragma once

#include "content/Enums.h"

namespace gridhold {

class CampaignLevel;

// The level that was just won and how it was played.
struct WonLevel {
    const CampaignLevel& Level;
    LevelMode Mode = LevelMode::Normal;
    DifficultyLevel Difficulty = DifficultyLevel::Easy;
    // Played in the Hardcore campaign mode.
    bool IsHardcore = false;
    // Lives left when the victory routine ended; they score a Normal win.
    int LivesLeft = 0;
};

} // namespace gridhold
