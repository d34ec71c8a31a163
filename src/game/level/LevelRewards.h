#pragma once

#include "game/level/WonLevel.h"
#include "game/ui/ModeVictoryFigures.h"

namespace gridhold {

class CampaignProgress;
class IVictoryMenus;

// Pays a won campaign level: scores it, books it into the campaign progress (level completed and
// its children opened, best score, research points, coins), saves once, and shows the victory
// menu of the level mode with the figures to display.
class LevelRewards {
public:
    LevelRewards(CampaignProgress& progress, IVictoryMenus& menus) : _progress(progress), _menus(menus) {}

    // Runs the completion of the won level's mode.
    void Complete(const WonLevel& won);
    void CompleteNormalMode(const WonLevel& won);
    void CompleteHeroicMode(const WonLevel& won);
    void CompleteIronMode(const WonLevel& won);

    // Stars of a Normal win: 3 from 10 lives left, 2 from 5, else 1.
    static int StarsForLives(int livesLeft);
    // Heroic and Iron wins always score two stars.
    static constexpr int ChallengeStars = 2;

private:
    int BestScore(const CampaignLevel& level, LevelMode mode);
    // The three progress calls, then the one save that covers them; false when the save failed.
    bool Book(const CampaignLevel& level, LevelMode mode, int score, int coins);
    // Heroic and Iron wins score alike; only their menus differ.
    ModeVictoryFigures CompleteChallengeMode(const WonLevel& won, LevelMode mode);

    CampaignProgress& _progress;
    IVictoryMenus& _menus;
};

} // namespace gridhold
