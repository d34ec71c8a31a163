/*
 * Turns a won level into figures, books them and hands them to the victory menu. Complete picks
 * the path by mode; each path reads the previous best score, fills in the figures, books them and
 * only then opens the menu, so the menu can tell whether the save succeeded. The best score has to
 * be read before the booking, which updates the score and would otherwise hide the improvement.
 */
#include "game/level/LevelRewards.h"

#include "game/level/IVictoryMenus.h"
#include "game/progress/CampaignProgress.h"

#include "content/Enums.h"
#include "content/levels/CampaignLevel.h"

#include "engine/core/Log.h"

namespace gridhold {
namespace {

// The menus count research points at 10 a star, the figure of a level with the default reward.
constexpr int ShownPointsPerStar = 10;

int ShownPointsEarned(int score, int best)
{
    // Only an improvement counts: 3 stars over a best of 1 show 20 points, while 2 stars over a
    // best of 3 show 0 instead of a negative figure.
    return score > best ? (score - best) * ShownPointsPerStar : 0;
}

} // namespace

int LevelRewards::StarsForLives(int livesLeft)
{
    return livesLeft >= 10 ? 3 : livesLeft >= 5 ? 2 : 1;
}

void LevelRewards::Complete(const WonLevel& won)
{
    switch (won.Mode) {
    case LevelMode::Normal: CompleteNormalMode(won); return;
    case LevelMode::Heroic: CompleteHeroicMode(won); return;
    case LevelMode::Iron: CompleteIronMode(won); return;
    }
    // Each known mode returns from the switch, so this is reached only by a value outside them;
    // nothing is paid and no menu opens.
    engine::Log::Error("Unknown level mode {}: the win is not booked.", static_cast<int>(won.Mode));
}

void LevelRewards::CompleteNormalMode(const WonLevel& won)
{
    const CampaignLevel& level = won.Level;
    const int best = BestScore(level, LevelMode::Normal);
    NormalVictoryFigures figures;
    figures.Stars = StarsForLives(won.LivesLeft);
    figures.CompleteReward = level.GetBaseReward(LevelMode::Normal);
    figures.DifficultyBonus = level.GetDifficultyBonus(LevelMode::Normal, won.Difficulty);
    // The bonus follows the stars and not the raw lives, so 5 and 9 lives left pay the same. The
    // stars must therefore be set first.
    figures.HealthBonus = level.HealthBonus(figures.Stars);
    figures.TotalReward = figures.CompleteReward + figures.DifficultyBonus + figures.HealthBonus;
    figures.ResearchPointsEarned = ShownPointsEarned(figures.Stars, best);
    figures.ResultResearchPoints = figures.Stars * ShownPointsPerStar;
    figures.TotalResearchPoints = level.GetResearchPointReward(LevelMode::Normal);
    figures.IsHardcore = won.IsHardcore;

    figures.ProgressSaved = Book(level, LevelMode::Normal, figures.Stars, figures.TotalReward);
    _menus.ShowNormalVictory(figures);
}

void LevelRewards::CompleteHeroicMode(const WonLevel& won)
{
    _menus.ShowHeroicVictory(CompleteChallengeMode(won, LevelMode::Heroic));
}

void LevelRewards::CompleteIronMode(const WonLevel& won)
{
    _menus.ShowIronVictory(CompleteChallengeMode(won, LevelMode::Iron));
}

// The lives left play no part here, as the score is fixed. A first win shows 20 points earned, and
// a repeated one, with a best of 2, shows 0.
ModeVictoryFigures LevelRewards::CompleteChallengeMode(const WonLevel& won, LevelMode mode)
{
    const CampaignLevel& level = won.Level;
    const int best = BestScore(level, mode);
    ModeVictoryFigures figures;
    figures.CompleteReward = level.GetBaseReward(mode);
    figures.DifficultyBonus = level.GetDifficultyBonus(mode, won.Difficulty);
    figures.ModeBonus = level.GetModeBonus(mode, ChallengeStars);
    figures.TotalReward = figures.CompleteReward + figures.DifficultyBonus + figures.ModeBonus;
    figures.ResearchPointsEarned = ShownPointsEarned(ChallengeStars, best);
    figures.ResultResearchPoints = ChallengeStars * ShownPointsPerStar;
    figures.TotalResearchPoints = level.GetResearchPointReward(mode);
    figures.IsHardcore = won.IsHardcore;

    figures.ProgressSaved = Book(level, mode, ChallengeStars, figures.TotalReward);
    return figures;
}

int LevelRewards::BestScore(const CampaignLevel& level, LevelMode mode)
{
    const CampaignLevelConfig* record = _progress.GetLevelConfig(level);
    // A level without a record counts as a best of 0, so its first win shows the full points.
    return record != nullptr ? record->GetBestLevelScore(mode) : 0;
}

bool LevelRewards::Book(const CampaignLevel& level, LevelMode mode, int score, int coins)
{
    _progress.CompleteLevel(level);
    _progress.UpdateLevelScore(level, mode, score, false);
    // The content loader refuses a level without a reward currency.
    _progress.GiveCurrency(*level.RewardCurrency(), coins, false);
    // A failed save takes nothing back here: the calls above have already been made, and the menu
    // still opens, with ProgressSaved false.
    if (!_progress.Sync()) {
        engine::Log::Error("The win of {} in {} mode could not be saved.", level.Id(), EnumName(mode));
        return false;
    }
    return true;
}

} // namespace gridhold
