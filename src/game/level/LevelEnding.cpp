/*
 * Carries a level from its last moment to the closing menu. A finished scenario passes the
 * objective check and starts a routine that waits, looks at the state again and then pays the
 * rewards through LevelRewards, which calls back into this class to open the menu. A defeat or a
 * failed mission goes straight to its menu. The Finished state is shared by these paths: it is how
 * the waiting victory learns that the level has ended in the meantime.
 */
#include "game/level/LevelEnding.h"

#include "engine/scene/SceneObject.h"
#include "game/app/AppServices.h"
#include "game/app/AppStat.h"
#include "game/level/BattlefieldInput.h"
#include "game/level/LevelAccount.h"
#include "game/level/LevelAnalytics.h"
#include "game/level/LevelRewards.h"
#include "game/level/PlayState.h"
#include "game/map/LevelObjective.h"
#include "game/ui/LevelMenus.h"
#include "game/waves/Scenario.h"
#include "game/world/CampaignGameContext.h"

namespace gridhold {

LevelEnding::LevelEnding(Collaborators collaborators, LevelEndMenus menus, const CampaignGameContext& context,
                         const CampaignLevel& level, const std::vector<LevelObjective*>& objectives,
                         engine::SceneObject& routineOwner)
    : _collaborators(collaborators), _menus(menus), _context(context), _level(level), _levelObjectives(objectives),
      _routineOwner(routineOwner)
{
}

void LevelEnding::ListenToScenario(Scenario& scenario)
{
    // The subscription is kept so that LevelFailed can drop it; a scenario that finishes after a
    // defeat then no longer starts the objective check.
    _levelCompletedSubscription = scenario.OnFinished.Subscribe([this] { LevelCompleted(); });
}

void LevelEnding::LevelCompleted()
{
    _collaborators.Input.SetEnabled(false);
    // The first objective that is not completed fails the mission. An empty list leaves nothing to
    // fail and goes on to the victory.
    for (const LevelObjective* objective : _levelObjectives) {
        if (!objective->IsObjectiveCompleted()) {
            MissionConditionsFailed();
            return;
        }
    }
    _routineOwner.StartRoutine(Victory());
}

void LevelEnding::ForceVictory()
{
    _collaborators.Input.SetEnabled(false);
    _routineOwner.StartRoutine(Victory());
}

engine::Routine LevelEnding::Victory()
{
    if (_completeWithDelay) {
        co_await engine::WaitSeconds(CompleteDelay);
    }
    // The simulation runs on during the waits, so the level may have been lost meanwhile.
    co_await engine::WaitRealSeconds(VictoryDelay);
    // This also keeps the rewards from being paid twice: if ForceVictory and the scenario's end
    // have both started a routine, the later one finds Finished here and stops.
    if (_collaborators.State.State() == GameState::Finished) {
        co_return;
    }
    _collaborators.State.Set(GameState::Finished);
    _collaborators.App.Stats().SetLastResult(LevelResult::Victory);
    CompleteLevelForMode();
}

void LevelEnding::CompleteLevelForMode()
{
    const int lifes = _collaborators.Account.Lifes();
    const WonLevel won {_level, _context.GetLevelMode(), _context.GetDifficultyLevel(),
                        _context.GetCampaignMode() == CampaignMode::Hardcore, lifes};
    // Only a Normal win has a score that depends on the lives: 7 lives left report 2 stars. The
    // other modes send no score.
    if (won.Mode == LevelMode::Normal) {
        _collaborators.Analytics.ReportCompletion(LevelRewards::StarsForLives(lifes));
    } else {
        _collaborators.Analytics.ReportCompletion();
    }
    CampaignProgress& progress =
        _collaborators.App.Progress().GetCampaignProgress(*_context.GetCampaign(), _context.GetCampaignMode());
    // A temporary is enough here, because Complete books the win and calls the matching Show
    // method of this object before it returns.
    LevelRewards(progress, *this).Complete(won);
}

void LevelEnding::ShowNormalVictory(const NormalVictoryFigures& figures)
{
    _menus.NormalVictory.Show(figures);
}

void LevelEnding::ShowHeroicVictory(const ModeVictoryFigures& figures)
{
    _menus.HeroicVictory.Show(figures);
}

void LevelEnding::ShowIronVictory(const ModeVictoryFigures& figures)
{
    _menus.IronVictory.Show(figures);
}

void LevelEnding::LevelFailed()
{
    _collaborators.Analytics.ReportFailure();
    _levelCompletedSubscription.Reset();
    _collaborators.State.Set(GameState::Finished);
    _collaborators.Input.SetEnabled(false);
    _menus.Defeat.Show();
}

void LevelEnding::MissionConditionsFailed()
{
    _collaborators.Analytics.ReportFailure();
    _collaborators.State.Set(GameState::Finished);
    _collaborators.Input.SetEnabled(false);
    _menus.MissionFailed.Show();
}

} // namespace gridhold
