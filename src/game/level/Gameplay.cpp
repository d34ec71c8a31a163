#include "game/level/Gameplay.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/Side.h"
#include "content/units/Unit.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/IAbilitiesManager.h"
#include "game/abilities/IBoostersManager.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/GameplayCamera.h"
#include "game/input/InputRouter.h"
#include "game/input/TouchInputHandler.h"
#include "game/world/CampaignGameContext.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/level/LevelRewards.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/map/LevelObjective.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/TileController.h"
#include "game/app/AppServices.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"
#include "game/app/AppStat.h"
#include "game/shell/FXManager.h"
#include "game/shell/IAnalytics.h"
#include "game/shell/IInterstitialAds.h"
#include "game/shell/ISceneLoader.h"
#include "game/towers/TowerBaseController.h"
#include "game/tutorial/IGameplayTutorial.h"
#include "game/ui/ICompleteMenu.h"
#include "game/ui/IDefeatMenu.h"
#include "game/ui/IGameplayControls.h"
#include "game/ui/IGameplayHud.h"
#include "game/ui/IModeCompleteMenu.h"
#include "game/ui/INewEnemyMenu.h"
#include "game/ui/IPauseMenu.h"
#include "game/units/UnitSpecsCatalog.h"
#include "game/waves/Scenario.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace gridhold {
namespace {

// Towers and enemies the units registry is sized for at level start: per tower list.
constexpr int UnitCapacity = 16;

// Where the wave warnings of the first wave shrink to, and how long they stay large.
constexpr float FirstWarningPosX = 408.0f;
constexpr float SecondWarningPosX = 530.0f;
constexpr float WarningDuration = 5.0f;
// The second warning waits until the first has had its say.
constexpr float SecondWarningTimeout = 6.0f;

// Leaving the first level never shows an advert: a new player has not settled in yet.
constexpr const char* AdvertFreeLevel = "Level_01_Alliance";
// Winning this level the first time shows the epilogue.
constexpr const char* EpilogueLevel = "Level_20_Alliance";
constexpr const char* EpilogueShownFlag = "AllianceEpilogueShown";

constexpr const char* RestartTag = "levelRestart";
constexpr const char* ExitTag = "levelExit";
constexpr const char* VictoryExitTag = "levelCompleteVictory";

constexpr const char* GameplaySceneName = "Gameplay";
constexpr const char* LevelsMenuSceneName = "LevelsMenu";
constexpr const char* EpilogueSceneName = "EndCampaign";

bool Approximately(float a, float b)
{
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

} // namespace

Gameplay::Gameplay(GameplayReferences references) : _references(references) {}

void Gameplay::SetLifes(int value)
{
    _lifes = std::max(0, value);
    OnLifesChanged.Raise(_lifes);
}

void Gameplay::SetMoney(int value)
{
    _money = value;
    OnMoneyChanged.Raise(_money);
}

ITarget* Gameplay::CurrentSelectedTarget() const
{
    if (_currentSelectedEnemy != nullptr) {
        return _currentSelectedEnemy;
    }
    return _currentSelectedMapObject;
}

void Gameplay::InitOnCreate()
{
    _campaignGameContext = World()->SharedContext();
    _level = _campaignGameContext->GetLevel();
    if (_level == nullptr || _campaignGameContext->GetCampaign() == nullptr) {
        // Without a level there is nothing to start, play or leave: the controller stays idle.
        engine::Log::Error("The game context names no level to play!");
        return;
    }
    SetState(GameState::Play);

    if (_references.Units == nullptr) {
        _references.Units = CachedSceneObject().GetComponent<UnitsManager>();
        if (_references.Units == nullptr) {
            _references.Units = &CachedSceneObject().AddComponent<UnitsManager>();
        }
    }

    _inputHandler = _references.Input != nullptr ? _references.Input
                                                  : &_references.Hud->GetHudObject().AddComponent<TouchInputHandler>();
    _inputRouter = &InputRouter::Instance(GetEngine());
    _inputRouter->Reset();

    _subscriptions += _inputHandler->OnClick.Subscribe([this](engine::Vector2 point) { OnClick(point); });
    _subscriptions += _references.PauseMenu->OnContinue.Subscribe([this] { ContinueGameplay(); });
    _subscriptions += _references.PauseMenu->OnRestart.Subscribe([this] { RestartGameplayFromPause(); });
    _subscriptions += _references.PauseMenu->OnExit.Subscribe([this] { ExitGameplayFromPause(); });
    _subscriptions += _references.LevelCompleteMenu->OnExit.Subscribe([this] { ExitGameplayVictory(); });
    _subscriptions += _references.HeroicLevelCompleteMenu->OnExit.Subscribe([this] { ExitGameplayVictory(); });
    _subscriptions += _references.IronLevelCompleteMenu->OnExit.Subscribe([this] { ExitGameplayVictory(); });
    for (IDefeatMenu* menu : {_references.LevelDefeatMenu, _references.MissionFailedMenu}) {
        _subscriptions += menu->OnRestart.Subscribe([this] { RestartGameplay(); });
        _subscriptions += menu->OnExit.Subscribe([this] { ExitGameplay(); });
    }
    _subscriptions += _references.Hud->OnPause.Subscribe([this] { SwitchGameplay(); });
    _subscriptions += _references.Hud->OnChangeSpeed.Subscribe([this] { ChangeSpeed(); });
    _subscriptions += _references.Hud->OnShowSettings.Subscribe([this] { OpenPauseMenu(); });
    IGameplayControls& controls = *_references.Controls;
    _subscriptions += controls.OnPlaceTowerCloudHide.Subscribe([this](bool withAction) { OnCloudHidden(withAction); });
    _subscriptions += controls.OnPlaceTower.Subscribe(
        [this](TileController& tile, const Unit& unit) { BuildTower(tile, unit); });
    _subscriptions += controls.OnUpgradeTower.Subscribe([this](TowerBaseController& tower) { UpgradeTower(tower); });
    _subscriptions += controls.OnSellTower.Subscribe(
        [this](TowerBaseController& tower, TileController& tile) { SellTower(tower, tile); });
    _subscriptions += controls.OnUpgradeTowerCloudHide.Subscribe([this](bool withAction) { OnCloudHidden(withAction); });
}

void Gameplay::OnStart()
{
    if (_level == nullptr) {
        return;
    }
    engine::Log::Info("GAMEPLAY START");
    SendProgressionEvent(ProgressionStatus::Start);

    _difficultyLevel = _campaignGameContext->GetDifficultyLevel();
    _tutorial = GetEngine().FindComponent<IGameplayTutorial>();
    if (_tutorial != nullptr && !_tutorial->IsCompleted()) {
        _difficultyLevel = _tutorial->TargetDifficultyLevel();
        _campaignGameContext->SetDifficultyLevel(_difficultyLevel);
    }

    _references.Effects->Init();

    _map = GetEngine().FindComponent<Map>();
    _scenario = GetEngine().FindComponent<Scenario>();
    GetEngine().GetScenes().ForEachScene([this](engine::Scene& scene) { scene.FindComponents(_levelObjectives); });
    if (_map == nullptr || _scenario == nullptr) {
        engine::Log::Error("The level has no map or no scenario to play!");
        return;
    }

    const CampaignLevel& level = *_level;
    const LevelMode levelMode = _campaignGameContext->GetLevelMode();
    _map->Init(level);
    _subscriptions += _map->MapObjectDie.Subscribe([this](MapObject& mapObject) { MapObjectDestroyed(mapObject); });

    _scenario->Init(_references.Pool, _difficultyLevel);
    _levelCompletedSubscription = _scenario->OnFinished.Subscribe([this] { LevelCompleted(); });
    _subscriptions += _scenario->OnEnemyDie.Subscribe([this](EnemyBaseController& enemy) { EnemyDied(enemy); });
    _subscriptions += _scenario->OnEnemyReachedTarget.Subscribe(
        [this](EnemyBaseController& enemy) { EnemyReachedBase(enemy); });
    _subscriptions += _scenario->OnShowEnemyPreview.Subscribe([this](const Enemy& enemy) { ShowEnemyPreview(enemy); });
    _subscriptions += _scenario->OnShowBriefing.Subscribe(
        [this](const std::string& text, bool pauseGame) { ShowBriefing(text, pauseGame); });
    if (_scenario->HasPlanes() || _scenario->HasShields()) {
        _subscriptions += _scenario->OnWaveChanged.Subscribe([this](int waveIndex) { WaveChanged(waveIndex); });
    }
    _subscriptions += _references.NewEnemyMenu->OnClose.Subscribe([this] { NewEnemyShown(); });
    _lifes = level.GetLifesCount(levelMode);
    SetMoney(level.GetStartFunds(levelMode));
    if (levelMode == LevelMode::Iron) {
        _disableIncome = level.IronDisableIncomeFromDestroy();
        _disableAbilities = level.IronDisableAbilities();
    }

    UnitsManager& units = *_references.Units;
    UnitsPool& pool = *_references.Pool;
    _references.Abilities->Init(*_inputRouter, *_campaignGameContext, _map, pool, units, *_references.Boosters,
                                *_references.Hud, _disableAbilities);
    _references.Boosters->Init(*_inputRouter, *_campaignGameContext, _map, pool, units, *_references.Abilities,
                               *_references.Hud);
    _subscriptions += _references.Boosters->MoneyBoosterApplied.Subscribe([this](int money) { SetMoney(_money + money); });
    _subscriptions += _references.Boosters->LifesBoosterApplied.Subscribe([this](int lifes) { SetLifes(_lifes + lifes); });

    units.Init(UnitCapacity, _scenario->EnemyCountLimit());
    pool.Init(units, *_scenario);

    GameplayCamera& camera = *_references.Camera;
    camera.SetInputHandler(*_inputHandler);
    const Rectangle borders = _map->Borders();
    camera.Init(engine::Rect {borders.x, borders.y, borders.width, borders.height});
    _inputHandler->Init();
    _inputHandler->SetCamera(camera.GetTargetCamera());

    _references.Hud->Init(*this, _scenario);
    const Side* side = _campaignGameContext->GetSide();
    _references.Controls->Init(side != nullptr ? side->DefenseUnits() : std::vector<const Unit*> {}, *this, *_inputRouter,
                               *_campaignGameContext);

    if (_tutorial != nullptr && !_tutorial->IsCompleted()) {
        _tutorial->Init(*this, *_inputHandler, *_references.Hud);
    }
}

void Gameplay::OnFixedUpdate()
{
    if (_gameState != GameState::Play || _scenario == nullptr) {
        return;
    }
    _references.Units->Process();
    _references.Abilities->Process();
    _scenario->UpdateScenario();
}

void Gameplay::SetState(GameState value)
{
    // Only loading another scene leaves a finished level: a pause menu or a card closed after
    // the end must not start the simulation again.
    if (_gameState == GameState::Finished && value != GameState::Finished) {
        return;
    }
    engine::Time& time = GetTime();
    if (_gameState == GameState::Play && value == GameState::Finished) {
        time.SetTimeScale(0.0f);
        if (Approximately(_gameSpeed, 2.0f) || Approximately(_gameSpeed, 4.0f)) {
            _gameSpeed = 1.0f;
        }
        _references.Hud->SetGamePlaySpeed(_gameSpeed);
    } else if (_gameState == GameState::Play && value == GameState::Paused) {
        time.SetTimeScale(0.0f);
    } else if (_gameState == GameState::Paused && value == GameState::Play) {
        time.SetTimeScale(_gameSpeed);
    }
    _gameState = value;
    _references.Hud->SetGameState(value);
}

void Gameplay::SetInputEnabled(bool enabled)
{
    if (_inputHandler == nullptr) {
        return;
    }
    if (enabled) {
        _inputHandler->Enable();
    } else {
        _inputHandler->Disable();
    }
}

void Gameplay::SwitchGameplay()
{
    if (_gameState == GameState::Paused) {
        SetState(GameState::Play);
    } else if (_gameState == GameState::Play) {
        SetState(GameState::Paused);
    }
}

void Gameplay::ForcePause()
{
    if (_gameState == GameState::Play) {
        SetState(GameState::Paused);
    }
}

void Gameplay::ForcePlay()
{
    if (_gameState == GameState::Paused) {
        SetState(GameState::Play);
    }
}

void Gameplay::ChangeSpeed()
{
    _gameSpeed = Approximately(_gameSpeed, 1.0f) ? 2.0f : 1.0f;
    _references.Hud->SetGamePlaySpeed(_gameSpeed);
    if (_gameState != GameState::Paused) {
        GetTime().SetTimeScale(_gameSpeed);
    }
}

void Gameplay::OpenPauseMenu()
{
    if (_gameState == GameState::Finished) {
        return;
    }
    _beforePauseMenuState = _gameState;
    SetState(GameState::Paused);
    SetInputEnabled(false);
    _references.PauseMenu->Show();
}

void Gameplay::ContinueGameplay()
{
    if (_gameState == GameState::Finished) {
        return;
    }
    SetState(_beforePauseMenuState);
    SetInputEnabled(true);
}

void Gameplay::OnClick(engine::Vector2 point)
{
    if (_references.Abilities->ProcessClick(point) || _references.Boosters->ProcessClick(point)) {
        return;
    }
    _references.Boosters->HideBoosterPanel();
    if (_map == nullptr) {
        return;
    }
    if (TileController* tile = _map->GetTile(point)) {
        ProcessTile(*tile, point);
    }
}

void Gameplay::ProcessTile(TileController& tile, engine::Vector2 point)
{
    if (!_inputRouter->TryRoute(tile.TileId())) {
        return;
    }
    IGameplayControls& controls = *_references.Controls;
    if (tile.Type() == TileType::Locked) {
        controls.ShowLockSelector(tile.Position());
        return;
    }
    if (BaseBehaviour* inner = tile.GetInnerObject()) {
        if (auto* tower = dynamic_cast<TowerBaseController*>(inner)) {
            if (controls.ShowTowerDetailsMenu(tile, *tower)) {
                SetInputEnabled(false);
            }
        } else if (auto* mapObject = dynamic_cast<MapObject*>(inner)) {
            ToggleMapObjectTarget(*mapObject);
        }
        return;
    }
    if (tile.Type() == TileType::Simple || tile.Type() == TileType::High) {
        if (controls.ShowPlaceTowerCloud(tile)) {
            SetInputEnabled(false);
        }
    } else if (tile.Type() == TileType::Road) {
        SelectEnemyTarget(point, EnemySelectionRadius);
    }
}

void Gameplay::ToggleMapObjectTarget(MapObject& mapObject)
{
    IGameplayControls& controls = *_references.Controls;
    if (_currentSelectedMapObject == &mapObject) {
        controls.HideObjectSelector();
        SelectMapObject(nullptr);
        ResetTargetOfAllTowers();
        return;
    }
    controls.ShowObjectSelector(mapObject);
    SelectMapObject(&mapObject);
    _currentSelectedEnemy = nullptr;
    SetTargetToAllTowers(mapObject);
}

void Gameplay::SelectEnemyTarget(engine::Vector2 point, float delta)
{
    EnemyBaseController* nearest = Units().FindNearestEnemyWithDelta(point, delta);
    if (nearest != nullptr && nearest == _currentSelectedEnemy) {
        SelectEnemy(nullptr);
        ResetTargetOfAllTowers();
    } else if (nearest != nullptr) {
        SelectEnemy(nearest);
        _currentSelectedMapObject = nullptr;
        SetTargetToAllTowers(*nearest);
    } else if (_currentSelectedEnemy != nullptr) {
        SelectEnemy(nullptr);
        ResetTargetOfAllTowers();
    }

    if (_currentSelectedEnemy == nullptr) {
        _references.Controls->HideUnitSelector();
    } else {
        _references.Controls->ShowUnitSelector(*_currentSelectedEnemy);
    }
}

void Gameplay::SelectEnemy(EnemyBaseController* enemy)
{
    _currentSelectedEnemy = enemy;
    WatchSelectedTarget(enemy);
}

void Gameplay::SelectMapObject(MapObject* mapObject)
{
    _currentSelectedMapObject = mapObject;
    WatchSelectedTarget(mapObject);
}

void Gameplay::WatchSelectedTarget(ITarget* target)
{
    _selectedTargetSubscription.Reset();
    if (target != nullptr) {
        _selectedTargetSubscription = target->Disabled().Subscribe([this](ITarget&) { OnSelectedTargetDisabled(); });
    }
}

void Gameplay::OnSelectedTargetDisabled()
{
    // The towers drop a target that leaves play on their own; only the selection is forgotten.
    _selectedTargetSubscription.Reset();
    _currentSelectedEnemy = nullptr;
    _currentSelectedMapObject = nullptr;
}

void Gameplay::SetTargetToAllTowers(ITarget& target)
{
    for (TowerBaseController* tower : Units().GetActiveGroundTowers()) {
        tower->SetObjectToKill(&target);
    }
}

void Gameplay::ResetTargetOfAllTowers()
{
    for (TowerBaseController* tower : Units().GetActiveGroundTowers()) {
        tower->ResetObjectToKill();
    }
}

void Gameplay::ResetControls()
{
    _references.Controls->HideAll();
    if (_currentSelectedEnemy != nullptr) {
        SelectEnemy(nullptr);
        ResetTargetOfAllTowers();
    }
    if (_currentSelectedMapObject != nullptr) {
        SelectMapObject(nullptr);
        ResetTargetOfAllTowers();
    }
}

void Gameplay::BuildTower(TileController& tile, const Unit& unit)
{
    const int price = _references.Pool->GetUnitSpecs().BuildPrice(unit);
    if (_money < price) {
        return;
    }
    const engine::Vector2 centre = tile.Position();
    TowerBaseController* tower = _references.Pool->SpawnTower(unit.Template(), {centre.x, centre.y, 0.0f});
    // The pool has logged why; the player keeps the money and the cell stays free.
    if (tower == nullptr) {
        return;
    }
    SetMoney(_money - price);
    tile.SetInnerObject(tower);
    tower->ApplyTileEffect(tile.Type());
    ITarget* target = CurrentSelectedTarget();
    if (unit.TargetEnemyType() == EnemyType::Ground && target != nullptr) {
        tower->SetObjectToKill(target);
    }
}

void Gameplay::UpgradeTower(TowerBaseController& tower)
{
    const int price = tower.CurrentUpgradePrice();
    if (_money < price) {
        return;
    }
    SetMoney(_money - price);
    tower.UpgradeTower();
    if (_currentSelectedMapObject != nullptr && tower.TargetEnemyType() == EnemyType::Ground) {
        tower.SetObjectToKill(_currentSelectedMapObject);
    }
}

void Gameplay::SellTower(TowerBaseController& tower, TileController& tile)
{
    SetMoney(_money + tower.SellPrice());
    tile.ClearInnerObject();
    _references.Pool->DespawnTower(tower);
}

void Gameplay::OnCloudHidden(bool withAction)
{
    SetInputEnabled(true);
    if (!withAction && _inputHandler != nullptr) {
        // The touch that closed the cloud is not a tap on the map.
        _inputHandler->LockTemporary();
    }
}

void Gameplay::EnemyDied(EnemyBaseController& enemy)
{
    if (!_disableIncome) {
        SetMoney(_money + enemy.GetActualReward());
    }
}

void Gameplay::EnemyReachedBase(EnemyBaseController& enemy)
{
    if (_lifes == 0) {
        return;
    }
    SetLifes(_lifes - enemy.DamageToBase());
    if (_lifes <= 0) {
        LevelFailed();
    }
}

void Gameplay::MapObjectDestroyed(MapObject& mapObject)
{
    // Destroying map objects pays even where killing enemies does not.
    SetMoney(_money + mapObject.Reward());
}

void Gameplay::ShowEnemyPreview(const Enemy& enemy)
{
    SetState(GameState::Paused);
    SetInputEnabled(false);
    _references.NewEnemyMenu->Show(enemy);
}

void Gameplay::NewEnemyShown()
{
    if (_gameState == GameState::Finished) {
        return;
    }
    SetState(GameState::Play);
    SetInputEnabled(true);
}

void Gameplay::ShowBriefing(const std::string& text, bool pauseGame)
{
    if (pauseGame) {
        SetState(GameState::Paused);
        SetInputEnabled(false);
    }
    _references.Hud->ShowBriefing(text, true);
}

void Gameplay::WaveChanged(int waveIndex)
{
    if (waveIndex != 0) {
        return;
    }
    float startPosition = FirstWarningPosX;
    float startTimeout = 0.0f;
    if (_scenario->HasPlanes()) {
        _references.Hud->ShowPlaneIndicator(_scenario->PlaneWaveIndex(), FirstWarningPosX, WarningDuration, 0.0f);
        startTimeout = SecondWarningTimeout;
        startPosition = SecondWarningPosX;
    }
    if (_scenario->HasShields()) {
        _references.Hud->ShowEnergyIndicator(_scenario->EnergyWaveIndex(), startPosition, WarningDuration, startTimeout);
    }
}

void Gameplay::LevelCompleted()
{
    SetInputEnabled(false);
    for (const LevelObjective* objective : _levelObjectives) {
        if (!objective->IsObjectiveCompleted()) {
            MissionConditionsFailed();
            return;
        }
    }
    StartRoutine(Victory());
}

engine::Routine Gameplay::Victory()
{
    if (_completeWithDelay) {
        co_await engine::WaitSeconds(CompleteDelay);
    }
    // The simulation runs on during the waits, so the level may have been lost meanwhile.
    co_await engine::WaitRealSeconds(VictoryDelay);
    if (_gameState == GameState::Finished) {
        co_return;
    }
    SetState(GameState::Finished);
    World()->App().Stats().SetLastResult(LevelResult::Victory);
    CompleteLevelForMode();
}

void Gameplay::CompleteLevelForMode()
{
    const CampaignGameContext& context = *_campaignGameContext;
    const WonLevel won {*_level, context.GetLevelMode(), context.GetDifficultyLevel(),
                        context.GetCampaignMode() == CampaignMode::Hardcore, _lifes};
    if (won.Mode == LevelMode::Normal) {
        SendProgressionEvent(ProgressionStatus::Complete, LevelRewards::StarsForLives(_lifes));
    } else {
        SendProgressionEvent(ProgressionStatus::Complete);
    }
    CampaignProgress& progress = World()->App().Progress().GetCampaignProgress(*context.GetCampaign(),
                                                                               context.GetCampaignMode());
    LevelRewards(progress, *this).Complete(won);
}

void Gameplay::ShowNormalVictory(const NormalVictoryFigures& figures)
{
    _references.LevelCompleteMenu->Show(figures);
}

void Gameplay::ShowHeroicVictory(const ModeVictoryFigures& figures)
{
    _references.HeroicLevelCompleteMenu->Show(figures);
}

void Gameplay::ShowIronVictory(const ModeVictoryFigures& figures)
{
    _references.IronLevelCompleteMenu->Show(figures);
}

void Gameplay::LevelFailed()
{
    SendProgressionEvent(ProgressionStatus::Fail);
    World()->App().Stats().SetLastResult(LevelResult::Failed);
    _levelCompletedSubscription.Reset();
    SetState(GameState::Finished);
    SetInputEnabled(false);
    _references.LevelDefeatMenu->Show();
}

void Gameplay::MissionConditionsFailed()
{
    SendProgressionEvent(ProgressionStatus::Fail);
    World()->App().Stats().SetLastResult(LevelResult::Failed);
    SetState(GameState::Finished);
    SetInputEnabled(false);
    _references.MissionFailedMenu->Show();
}

void Gameplay::ForceCompleteLevel()
{
    SetInputEnabled(false);
    StartRoutine(Victory());
}

void Gameplay::ForceFailLevel()
{
    LevelFailed();
}

void Gameplay::ForceFailMission()
{
    MissionConditionsFailed();
}

void Gameplay::RestartGameplay()
{
    GetTime().SetTimeScale(1.0f);
    LeaveThroughAdvertGate(RestartTag);
}

void Gameplay::RestartGameplayFromPause()
{
    SendProgressionEvent(ProgressionStatus::Fail);
    World()->App().Stats().SetLastResult(LevelResult::Failed);
    RestartGameplay();
}

void Gameplay::ExitGameplay()
{
    GetTime().SetTimeScale(1.0f);
    LeaveThroughAdvertGate(ExitTag);
}

void Gameplay::ExitGameplayFromPause()
{
    SendProgressionEvent(ProgressionStatus::Fail);
    World()->App().Stats().SetLastResult(LevelResult::Failed);
    ExitGameplay();
}

void Gameplay::ExitGameplayVictory()
{
    GetTime().SetTimeScale(1.0f);
    _references.Ads->ResetTryFlag();
    LeaveThroughAdvertGate(VictoryExitTag);
}

void Gameplay::LeaveThroughAdvertGate(const std::string& tag)
{
    if (_level->Id() != AdvertFreeLevel) {
        _references.Ads->ShowInterstitial(*this, "", tag);
    } else {
        ContinueLeaving(tag);
    }
}

void Gameplay::AdsComplete(const std::string& showTag)
{
    ContinueLeaving(showTag);
}

void Gameplay::AdsFailed(const std::string& tag)
{
    ContinueLeaving(tag);
}

void Gameplay::ContinueLeaving(const std::string& tag)
{
    if (tag == VictoryExitTag) {
        ContinueVictoryExit();
    } else if (tag == RestartTag) {
        ContinueRestart();
    } else {
        ContinueExit();
    }
}

void Gameplay::ContinueRestart()
{
    const std::string& scene = _level->GetSceneName(_campaignGameContext->GetLevelMode());
    _references.SceneLoader->LoadGameplayLevel(scene, GameplaySceneName, true);
}

void Gameplay::ContinueExit()
{
    _references.SceneLoader->LoadLevel(LevelsMenuSceneName, false, true);
}

void Gameplay::ContinueVictoryExit()
{
    CampaignStateUtility campaignState(World()->App().GetCampaignProgress(*_campaignGameContext));
    if (_level->Id() == EpilogueLevel && !campaignState.GetBool(EpilogueShownFlag, false)) {
        campaignState.SetBool(EpilogueShownFlag, true);
        _references.SceneLoader->LoadLevel(EpilogueSceneName, false, false);
    } else {
        _references.SceneLoader->LoadLevel(LevelsMenuSceneName, false, true);
    }
}

void Gameplay::SendProgressionEvent(ProgressionStatus status, std::optional<int> score)
{
    const CampaignGameContext& context = *_campaignGameContext;
    const std::string level = fmt::format("Level_{0}_{1}_{2}", _level->Number(),
                                          EnumName(context.GetLevelMode()), EnumName(context.GetDifficultyLevel()));
    _references.Analytics->ProgressionEvent(status, context.GetCampaign()->CampaignName(), level, score);
}


} // namespace gridhold
