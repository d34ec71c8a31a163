#pragma once

#include "content/Enums.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Routine.h"
#include "game/common/BaseBehaviour.h"
#include "game/world/GameState.h"
#include "game/ui/GameplayReferences.h"
#include "game/level/IVictoryMenus.h"
#include "game/shell/IInterstitialListener.h"
#include "game/shell/ProgressionStatus.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridhold {

class CampaignGameContext;
class CampaignLevel;
class Enemy;
class EnemyBaseController;
class IGameplayTutorial;
class ITarget;
class InputHandler;
class InputRouter;
class LevelObjective;
class Map;
class MapObject;
class Scenario;
class TileController;
class TowerBaseController;
class Unit;

// The controller of a level. It starts every part of the level in a fixed order, keeps the
// level's state, speed, lives and money, drives the fixed-step simulation, routes taps on the
// map, builds, upgrades and sells towers, marks the towers' target, and ends the level in
// victory, defeat or a failed mission. It also leads the player out of the level, past an
// optional interstitial advert.
class Gameplay final : public BaseBehaviour, public IInterstitialListener, private IVictoryMenus {
public:
    // Radius around a tap on the road within which an enemy is picked as the towers' target.
    static constexpr float EnemySelectionRadius = 1.0f;
    // Real seconds between the scenario's end and the victory menu.
    static constexpr double VictoryDelay = 2.0;
    // Further game seconds when the level asks for a delayed completion.
    static constexpr double CompleteDelay = 0.5;

    explicit Gameplay(GameplayReferences references);

    engine::Event<int> OnLifesChanged;
    engine::Event<int> OnMoneyChanged;

    int Lifes() const { return _lifes; }
    // Negative values count as 0.
    void SetLifes(int value);
    int Money() const { return _money; }
    // Money is a plain count: never clamped.
    void SetMoney(int value);
    // Set by the level's configuration (a wave's start events, for example).
    void SetCompleteWithDelay(bool value) { _completeWithDelay = value; }

    GameState GetState() const { return _gameState; }
    float GameSpeed() const { return _gameSpeed; }
    // The difficulty actually played (a tutorial may override the player's choice).
    DifficultyLevel GetDifficultyLevel() const { return _difficultyLevel; }
    // The selected enemy if any, else the selected map object if any.
    ITarget* CurrentSelectedTarget() const;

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
    void SetState(GameState value);
    void SetInputEnabled(bool enabled);

    // Taps on the map and the towers' target.
    void OnClick(engine::Vector2 point);
    void ProcessTile(TileController& tile, engine::Vector2 point);
    void ToggleMapObjectTarget(MapObject& mapObject);
    void SelectEnemyTarget(engine::Vector2 point, float delta);
    void SelectEnemy(EnemyBaseController* enemy);
    void SelectMapObject(MapObject* mapObject);
    void WatchSelectedTarget(ITarget* target);
    void OnSelectedTargetDisabled();
    void SetTargetToAllTowers(ITarget& target);
    void ResetTargetOfAllTowers();

    // The controls' requests.
    void BuildTower(TileController& tile, const Unit& unit);
    void UpgradeTower(TowerBaseController& tower);
    void SellTower(TowerBaseController& tower, TileController& tile);
    void OnCloudHidden(bool withAction);

    // Play.
    void EnemyDied(EnemyBaseController& enemy);
    void EnemyReachedBase(EnemyBaseController& enemy);
    void MapObjectDestroyed(MapObject& mapObject);
    void ShowEnemyPreview(const Enemy& enemy);
    void NewEnemyShown();
    void ShowBriefing(const std::string& text, bool pauseGame);
    void WaveChanged(int waveIndex);

    // The end of the level.
    void LevelCompleted();
    engine::Routine Victory();
    void CompleteLevelForMode();
    void LevelFailed();
    void MissionConditionsFailed();
    void ShowNormalVictory(const NormalVictoryFigures& figures) override;
    void ShowHeroicVictory(const ModeVictoryFigures& figures) override;
    void ShowIronVictory(const ModeVictoryFigures& figures) override;

    // Leaving: the advert gate and what follows it.
    void LeaveThroughAdvertGate(const std::string& tag);
    void ContinueLeaving(const std::string& tag);
    void ContinueRestart();
    void ContinueExit();
    void ContinueVictoryExit();

    void SendProgressionEvent(ProgressionStatus status, std::optional<int> score = std::nullopt);

    GameplayReferences _references;
    Map* _map = nullptr;
    Scenario* _scenario = nullptr;
    InputHandler* _inputHandler = nullptr;
    InputRouter* _inputRouter = nullptr;
    std::shared_ptr<CampaignGameContext> _campaignGameContext;
    const CampaignLevel* _level = nullptr;
    IGameplayTutorial* _tutorial = nullptr;
    GameState _gameState = GameState::Play;
    GameState _beforePauseMenuState = GameState::Play;
    float _gameSpeed = 1.0f;
    bool _disableIncome = false;
    bool _disableAbilities = false;
    bool _completeWithDelay = false;
    MapObject* _currentSelectedMapObject = nullptr;
    EnemyBaseController* _currentSelectedEnemy = nullptr;
    int _lifes = 0;
    int _money = 0;
    DifficultyLevel _difficultyLevel = DifficultyLevel::Easy;
    std::vector<LevelObjective*> _levelObjectives;

    engine::SubscriptionSet _subscriptions;
    engine::Subscription _levelCompletedSubscription;
    engine::Subscription _selectedTargetSubscription;
};

} // namespace gridhold
