#pragma once

namespace gridhold {

// What the Normal-mode victory menu shows, in the order it shows them.
struct NormalVictoryFigures {
    // Points for the stars gained over the previous best (0 when the best did not improve).
    int ResearchPointsEarned = 0;
    // Points this result is worth by itself.
    int ResultResearchPoints = 0;
    // The level's full research reward of the mode.
    int TotalResearchPoints = 0;
    int Stars = 0;
    int CompleteReward = 0;
    int DifficultyBonus = 0;
    int HealthBonus = 0;
    int TotalReward = 0;
    // The Hardcore campaign mode hides the coin lines (the coins are paid all the same).
    bool IsHardcore = false;
    // False when the win could not be written to the save file: the menu tells the player, who
    // would otherwise find it gone at the next start.
    bool ProgressSaved = true;

    bool operator==(const NormalVictoryFigures&) const = default;
};

} // namespace gridhold
