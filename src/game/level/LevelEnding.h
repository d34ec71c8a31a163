#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/level/IVictoryMenus.h"

#include <vector>

namespace gridhold {

namespace engine {
class SceneObject;
}

class AppServices;
class BattlefieldInput;
class CampaignGameContext;
class CampaignLevel;
class DefeatMenuScreen;
class LevelAccount;
class LevelAnalytics;
class LevelObjective;
class ModeVictoryMenuScreen;
class PlayState;
class Scenario;
class VictoryMenuScreen;

// The menus that close a level.
struct LevelEndMenus {
    VictoryMenuScreen& NormalVictory;
    ModeVictoryMenuScreen& HeroicVictory;
    ModeVictoryMenuScreen& IronVictory;
    DefeatMenuScreen& Defeat;
    DefeatMenuScreen& MissionFailed;
};

// The end of a level: when the scenario has run out, the objectives decide between the victory
// (after its delays, with the rewards of the level mode) and a failed mission; running out of
// lives is a defeat. Each ending finishes the level and switches the battlefield input off.
class LevelEnding final : private IVictoryMenus {
public:
    // Real seconds between the scenario's end and the victory menu.
    static constexpr double VictoryDelay = 2.0;
    // Further game seconds when the level asks for a delayed completion.
    static constexpr double CompleteDelay = 0.5;

    struct Collaborators {
        AppServices& App;
        PlayState& State;
        BattlefieldInput& Input;
        const LevelAccount& Account;
        LevelAnalytics& Analytics;
    };

    // The victory routine runs on `routineOwner`, so it ends with the level's scene.
    LevelEnding(Collaborators collaborators, LevelEndMenus menus, const CampaignGameContext& context,
                const CampaignLevel& level, const std::vector<LevelObjective*>& objectives,
                engine::SceneObject& routineOwner);

    void SetCompleteWithDelay(bool value) { _completeWithDelay = value; }

    // The scenario's end starts the objective check, until the level is lost.
    void ListenToScenario(Scenario& scenario);

    // Victory without the objective check.
    void ForceVictory();
    // Lives ran out.
    void LevelFailed();
    // A level objective does not hold.
    void MissionConditionsFailed();

private:
    void LevelCompleted();
    engine::Routine Victory();
    void CompleteLevelForMode();
    void ShowNormalVictory(const NormalVictoryFigures& figures) override;
    void ShowHeroicVictory(const ModeVictoryFigures& figures) override;
    void ShowIronVictory(const ModeVictoryFigures& figures) override;

    Collaborators _collaborators;
    LevelEndMenus _menus;
    const CampaignGameContext& _context;
    const CampaignLevel& _level;
    const std::vector<LevelObjective*>& _levelObjectives;
    engine::SceneObject& _routineOwner;
    bool _completeWithDelay = false;
    engine::Subscription _levelCompletedSubscription;
};

} // namespace gridhold
