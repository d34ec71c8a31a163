#pragma once

#include "content/Enums.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "game/common/BaseBehaviour.h"
#include "game/level/BattlefieldInput.h"
#include "game/level/ExitGate.h"
#include "game/level/LevelAccount.h"
#include "game/level/LevelAnalytics.h"
#include "game/level/LevelEnding.h"
#include "game/level/LevelInterruptions.h"
#include "game/level/PlayState.h"
#include "game/level/TargetMarking.h"
#include "game/level/TowerBuilding.h"
#include "game/shell/IInterstitialListener.h"
#include "game/ui/GameplayReferences.h"
#include "game/ui/ILevelStatus.h"
#include "game/world/GameState.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridhold {

class CampaignGameContext;
class CampaignLevel;
class EnemyBaseController;
class IGameplayTutorial;
class InputRouter;
class ITarget;
class LevelObjective;
class Map;
class Scenario;
class TileController;
class TowerBaseController;

// The controller of a level. It starts every part of the level in a fixed order, keeps the
// level's state and speed, drives the fixed-step simulation and routes taps on the map. The
// rest it hands to its collaborators: lives and money (LevelAccount), the towers' marked target
// (TargetMarking), building, upgrading and selling (TowerBuilding), the scenario's interruptions
// (LevelInterruptions), victory, defeat and a failed mission (LevelEnding), and leaving the
// level past an optional interstitial advert (ExitGate).
class Gameplay final : public BaseBehaviour, public IInterstitialListener, public ILevelStatus {
public:
    // Radius around a tap on the road within which an enemy is picked as the towers' target.
    static constexpr float EnemySelectionRadius = 1.0f;
    // Real seconds between the scenario's end and the victory menu.
    static constexpr double VictoryDelay = LevelEnding::VictoryDelay;

    explicit Gameplay(GameplayReferences references);

    engine::Event<int> OnLifesChanged;
    engine::Event<int> OnMoneyChanged;
    // A tower was built, upgraded or sold, and paid for: the tower at its new level and its cell.
    engine::Event<const TowerBaseController&, const TileController&> OnTowerBuilt;
    engine::Event<const TowerBaseController&, const TileController&> OnTowerUpgraded;
    engine::Event<const TowerBaseController&, const TileController&> OnTowerSold;

    int Lifes() const override { return _account.Lifes(); }
    // Negative values count as 0.
    void SetLifes(int value) { _account.SetLifes(value); }
    int Money() const override { return _account.Money(); }
    // Money is a plain count: never clamped.
    void SetMoney(int value) { _account.SetMoney(value); }
    engine::Event<int>& LifesChanged() override { return OnLifesChanged; }
    engine::Event<int>& MoneyChanged() override { return OnMoneyChanged; }
    // Set by the level's configuration (a wave's start events, for example).
    void SetCompleteWithDelay(bool value) { _ending->SetCompleteWithDelay(value); }

    GameState GetState() const { return _playState->State(); }
    float GameSpeed() const { return _playState->GameSpeed(); }
    // The difficulty actually played (a tutorial may override the player's choice).
    DifficultyLevel GetDifficultyLevel() const { return _difficultyLevel; }
    // The selected enemy if any, else the selected map object if any.
    ITarget* CurrentSelectedTarget() const { return _marking.CurrentTarget(); }

    // HUD buttons and tutorial steps.
    void SwitchGameplay();
    void ForcePause();
    void ForcePlay();
    void ChangeSpeed();
    void OpenPauseMenu();
    void ContinueGameplay();

    // Leaving the level.
    void RestartGameplay();
    void RestartGameplayFromPause();
    void ExitGameplay();
    void ExitGameplayFromPause();
    void ExitGameplayVictory();

    void ResetControls();

    // Developer tools.
    void ForceCompleteLevel();
    void ForceFailLevel();
    void ForceFailMission();

    void AdsComplete(const std::string& showTag) override;
    void AdsFailed(const std::string& tag) override;

protected:
    void InitOnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

private:
    void SubscribeToInterface();
    void SubscribeToScenario();
    void OnClick(engine::Vector2 point);
    void ProcessTile(TileController& tile, engine::Vector2 point);
    void EnemyReachedBase(const EnemyBaseController& enemy);

    GameplayReferences _references;
    LevelAccount _account {OnLifesChanged, OnMoneyChanged};
    BattlefieldInput _input;
    TargetMarking _marking;
    TowerBuilding _building;
    std::vector<LevelObjective*> _levelObjectives;
    // Made when the controller is created (the state and the level's ending need the engine
    // and the level) and once the scenario is known (its interruptions).
    std::optional<PlayState> _playState;
    std::optional<LevelAnalytics> _analytics;
    std::optional<LevelEnding> _ending;
    std::optional<ExitGate> _exitGate;
    std::optional<LevelInterruptions> _interruptions;

    Map* _map = nullptr;
    Scenario* _scenario = nullptr;
    InputRouter* _inputRouter = nullptr;
    std::shared_ptr<CampaignGameContext> _campaignGameContext;
    const CampaignLevel* _level = nullptr;
    IGameplayTutorial* _tutorial = nullptr;
    DifficultyLevel _difficultyLevel = DifficultyLevel::Easy;

    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
