#pragma once

namespace gridhold {

// What the Heroic and Iron victory menus show, in the order they show them.
struct ModeVictoryFigures {
    int ResearchPointsEarned = 0;
    int ResultResearchPoints = 0;
    int TotalResearchPoints = 0;
    int CompleteReward = 0;
    int DifficultyBonus = 0;
    int ModeBonus = 0;
    int TotalReward = 0;
    bool IsHardcore = false;
    // False when the win could not be written to the save file (the menu tells the player).
    bool ProgressSaved = true;

    bool operator==(const ModeVictoryFigures&) const = default;
};

} // namespace gridhold
