/*
 * Runs a level from its creation until the player leaves it. InitOnCreate builds the collaborators
 * that need the engine and the level and wires up the menus. OnStart then finds the map and the
 * scenario and initialises the remaining parts, and OnFixedUpdate steps the simulation while the
 * state is Play. Taps enter through OnClick and pass down to ProcessTile, while menu, HUD and
 * scenario events arrive through subscriptions and mostly end in a call on one collaborator. Lives
 * and money are kept in _account, pause and speed in _playState, and each way out goes through
 * _exitGate.
 */
#include "game/level/Gameplay.h"

#include "content/levels/CampaignLevel.h"
#include "content/levels/Side.h"
#include "content/units/Unit.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/IAbilitiesManager.h"
#include "game/abilities/IBoostersManager.h"
#include "game/app/AppServices.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/GameplayCamera.h"
#include "game/input/InputRouter.h"
#include "game/input/TouchInputHandler.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/map/LevelObjective.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/TileController.h"
#include "game/shell/FXManager.h"
#include "game/towers/TowerBaseController.h"
#include "game/tutorial/IGameplayTutorial.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/CloudControls.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/INewEnemyMenu.h"
#include "game/waves/Scenario.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

namespace gridhold {
namespace {

// Towers and enemies the units registry is sized for at level start: per tower list.
constexpr int UnitCapacity = 16;

} // namespace

// Controls and Pool must be set by now, as both are dereferenced here. The three tower events,
// _account and _marking are declared ahead of _building, so they are constructed before it
// receives them.
Gameplay::Gameplay(GameplayReferences references)
    : _references(references), _marking(*_references.Controls),
      _building(*_references.Pool, _account, _marking, {OnTowerBuilt, OnTowerUpgraded, OnTowerSold})
{
}

void Gameplay::InitOnCreate()
{
    // Made ahead of the level check, because OnFixedUpdate reads the state even when no level was
    // found.
    _playState.emplace(GetTime(), *_references.Hud);
    _campaignGameContext = World()->SharedContext();
    _level = _campaignGameContext->GetLevel();
    if (_level == nullptr || _campaignGameContext->GetCampaign() == nullptr) {
        // Without a level there is nothing to start, play or leave: the controller stays idle.
        engine::Log::Error("The game context names no level to play!");
        return;
    }
    _playState->Set(GameState::Play);

    // A registry that was handed in wins, then one already on this object, and last a new one.
    // From here on Units is not null, which OnStart and OnFixedUpdate rely on.
    if (_references.Units == nullptr) {
        _references.Units = CachedSceneObject().GetComponent<UnitsManager>();
        if (_references.Units == nullptr) {
            _references.Units = &CachedSceneObject().AddComponent<UnitsManager>();
        }
    }
    _marking.Use(*_references.Units);

    // Without a handler handed in, a touch handler is added to the HUD's object. This has to come
    // before SubscribeToInterface, which asks _input for its handler.
    _input.Use(_references.Input != nullptr ? *_references.Input
                                            : _references.Hud->GetHudObject().AddComponent<TouchInputHandler>());
    _inputRouter = &InputRouter::Instance(GetEngine());
    _inputRouter->Reset();

    // The analytics come first because the ending is given *_analytics. The objectives list is
    // still empty at this point; OnStart looks the objectives up.
    _analytics.emplace(*_references.Analytics, World()->App().Stats(), *_campaignGameContext, *_level);
    _ending.emplace(LevelEnding::Collaborators {World()->App(), *_playState, _input, _account, *_analytics},
                    LevelEndMenus {*_references.LevelCompleteMenu, *_references.HeroicLevelCompleteMenu,
                                   *_references.IronLevelCompleteMenu, *_references.LevelDefeatMenu,
                                   *_references.MissionFailedMenu},
                    *_campaignGameContext, *_level, _levelObjectives, GetSceneObject());
    // This object is the advert listener, so the end of an advert comes back through AdsComplete
    // or AdsFailed. The gate keeps only a plain reference to the context, which
    // _campaignGameContext keeps alive.
    _exitGate.emplace(ExitGate::Services {GetTime(), *_references.Ads, *_references.SceneLoader, World()->App()}, *this,
                      *_campaignGameContext, *_level);

    // Comes last, as the handlers dereference _exitGate and _analytics, which exist only now.
    SubscribeToInterface();
}

// The handlers capture this. _subscriptions is the last member declared, so it is destroyed before
// the members those handlers use; keep it last when adding fields.
void Gameplay::SubscribeToInterface()
{
    _subscriptions += _input.Handler().OnClick.Subscribe([this](engine::Vector2 point) { OnClick(point); });
    _subscriptions += _references.PauseMenu->OnContinue.Subscribe([this] { ContinueGameplay(); });
    _subscriptions += _references.PauseMenu->OnRestart.Subscribe([this] { RestartGameplayFromPause(); });
    _subscriptions += _references.PauseMenu->OnExit.Subscribe([this] { ExitGameplayFromPause(); });
    // A won level may be played again at once, as a lost one may.
    _subscriptions += _references.LevelCompleteMenu->OnRestart.Subscribe([this] { RestartGameplay(); });
    _subscriptions += _references.LevelCompleteMenu->OnExit.Subscribe([this] { ExitGameplayVictory(); });
    for (ModeVictoryMenuScreen* menu : {_references.HeroicLevelCompleteMenu, _references.IronLevelCompleteMenu}) {
        _subscriptions += menu->OnRestart.Subscribe([this] { RestartGameplay(); });
        _subscriptions += menu->OnExit.Subscribe([this] { ExitGameplayVictory(); });
    }
    // Leaving after a defeat takes the plain exit, without the failure report that the pause
    // menu's restart and exit send first.
    for (DefeatMenuScreen* menu : {_references.LevelDefeatMenu, _references.MissionFailedMenu}) {
        _subscriptions += menu->OnRestart.Subscribe([this] { RestartGameplay(); });
        _subscriptions += menu->OnExit.Subscribe([this] { ExitGameplay(); });
    }
    _subscriptions += _references.Hud->OnPause.Subscribe([this] { SwitchGameplay(); });
    _subscriptions += _references.Hud->OnChangeSpeed.Subscribe([this] { ChangeSpeed(); });
    _subscriptions += _references.Hud->OnShowSettings.Subscribe([this] { OpenPauseMenu(); });
    CloudControls& controls = *_references.Controls;
    // ProcessTile turns the input off when a cloud opens. This event tells _input that the cloud
    // is gone and passes on its flag.
    _subscriptions += controls.OnPlaceTowerCloudHide.Subscribe(
        [this](bool withAction) { _input.CloudHidden(withAction); });
    _subscriptions += controls.OnPlaceTower.Subscribe(
        [this](TileController& tile, const Unit& unit) { _building.Build(tile, unit); });
    _subscriptions += controls.OnUpgradeTower.Subscribe(
        [this](TowerBaseController& tower, TileController& tile) { _building.Upgrade(tower, tile); });
    _subscriptions += controls.OnSellTower.Subscribe(
        [this](TowerBaseController& tower, TileController& tile) { _building.Sell(tower, tile); });
    _subscriptions += controls.OnUpgradeTowerCloudHide.Subscribe(
        [this](bool withAction) { _input.CloudHidden(withAction); });
}

void Gameplay::OnStart()
{
    if (_level == nullptr) {
        return;
    }
    engine::Log::Info("GAMEPLAY START");
    _analytics->ReportStart();

    _difficultyLevel = _campaignGameContext->GetDifficultyLevel();
    _tutorial = GetEngine().FindComponent<IGameplayTutorial>();
    // An unfinished tutorial overrides the chosen difficulty. The value is also written back to
    // the shared context, so that parts reading it there agree with _difficultyLevel. It must be
    // settled before the scenario is initialised with it.
    if (_tutorial != nullptr && !_tutorial->IsCompleted()) {
        _difficultyLevel = _tutorial->TargetDifficultyLevel();
        _campaignGameContext->SetDifficultyLevel(_difficultyLevel);
    }

    _references.Effects->Init();

    _map = GetEngine().FindComponent<Map>();
    _scenario = GetEngine().FindComponent<Scenario>();
    // Every scene is searched, because the battlefield is built in a different scene from the one
    // that holds this controller.
    GetEngine().GetScenes().ForEachScene([this](engine::Scene& scene) { scene.FindComponents(_levelObjectives); });
    if (_map == nullptr || _scenario == nullptr) {
        engine::Log::Error("The level has no map or no scenario to play!");
        return;
    }

    const CampaignLevel& level = *_level;
    const LevelMode levelMode = _campaignGameContext->GetLevelMode();
    _map->Init(level);
    _subscriptions += _map->MapObjectDie.Subscribe(
        [this](MapObject& mapObject) { _account.PayForDestroyedObject(mapObject); });

    _scenario->Init(_references.Pool, _difficultyLevel);
    SubscribeToScenario();
    // Starting lives and funds depend on the mode as well as the level, so the same level may open
    // with other values in another mode.
    _account.Open(level.GetLifesCount(levelMode), level.GetStartFunds(levelMode));
    _building.SetRules(TowerRules(level, levelMode, World()->App().GetCampaignProgress(*_campaignGameContext)));
    bool disableAbilities = false;
    // These two level switches are read in iron mode only. In other modes disableAbilities stays
    // false and the account's kill income setting is left alone.
    if (levelMode == LevelMode::Iron) {
        _account.SetKillIncomeDisabled(level.IronDisableIncomeFromDestroy());
        disableAbilities = level.IronDisableAbilities();
    }

    UnitsManager& units = *_references.Units;
    UnitsPool& pool = *_references.Pool;
    // Abilities and boosters are each handed the other, so whichever goes first receives a partner
    // whose Init has not run yet.
    _references.Abilities->Init(*_inputRouter, *_campaignGameContext, _map, pool, units, *_references.Boosters,
                                *_references.Hud, disableAbilities);
    _references.Boosters->Init(*_inputRouter, *_campaignGameContext, _map, pool, units, *_references.Abilities,
                               *_references.Hud);
    _subscriptions += _references.Boosters->MoneyBoosterApplied.Subscribe([this](int money) { _account.Earn(money); });
    _subscriptions += _references.Boosters->LifesBoosterApplied.Subscribe(
        [this](int lifes) { _account.AddLifes(lifes); });

    // The registry is sized before the pool receives it: 16 for each tower list, and the
    // scenario's own limit for enemies.
    units.Init(UnitCapacity, _scenario->EnemyCountLimit());
    pool.Init(units, *_scenario);

    InputHandler& inputHandler = _input.Handler();
    GameplayCamera& camera = *_references.Camera;
    // Camera and input handler depend on each other. The camera takes the handler, then its bounds
    // from the map's borders, and only after both Init calls does the handler get the target
    // camera. The borders are read after _map->Init.
    camera.SetInputHandler(inputHandler);
    const Rectangle borders = _map->Borders();
    camera.Init(engine::Rect {borders.x, borders.y, borders.width, borders.height});
    inputHandler.Init();
    inputHandler.SetCamera(camera.GetTargetCamera());

    // The HUD receives this object, whose Lifes() and Money() read _account, so it is initialised
    // after _account.Open has set the starting values.
    _references.Hud->Init(*this, _scenario);
    // A context without a side gives the controls an empty list of units.
    const Side* side = _campaignGameContext->GetSide();
    _references.Controls->Init(side != nullptr ? side->DefenseUnits() : std::vector<const Unit*> {}, *this, *_inputRouter,
                               *_campaignGameContext);

    // The tutorial goes last, since it is handed this controller, the input handler and the HUD,
    // all set up above.
    if (_tutorial != nullptr && !_tutorial->IsCompleted()) {
        _tutorial->Init(*this, inputHandler, *_references.Hud);
    }
}

void Gameplay::SubscribeToScenario()
{
    _ending->ListenToScenario(*_scenario);
    // Has to exist before the subscriptions below, whose handlers dereference it.
    _interruptions.emplace(*_playState, _input,
                           LevelInterruptions::Presentation {*_references.Hud, *_references.NewEnemyMenu}, *_scenario);
    _subscriptions += _scenario->OnEnemyDie.Subscribe(
        [this](EnemyBaseController& enemy) { _account.PayForKill(enemy); });
    _subscriptions += _scenario->OnEnemyReachedTarget.Subscribe(
        [this](EnemyBaseController& enemy) { EnemyReachedBase(enemy); });
    _subscriptions += _scenario->OnShowEnemyPreview.Subscribe(
        [this](const Enemy& enemy) { _interruptions->ShowEnemyPreview(enemy); });
    _subscriptions += _scenario->OnShowBriefing.Subscribe(
        [this](const std::string& text, bool pauseGame) { _interruptions->ShowBriefing(text, pauseGame); });
    _subscriptions += _scenario->OnCompleteWithDelaySet.Subscribe([this](bool withDelay) { SetCompleteWithDelay(withDelay); });
    // Without planes or shields no wave handler is attached here, so WaveChanged is not called
    // from this class.
    if (_scenario->HasPlanes() || _scenario->HasShields()) {
        _subscriptions += _scenario->OnWaveChanged.Subscribe(
            [this](int waveIndex) { _interruptions->WaveChanged(waveIndex); });
    }
    _subscriptions += _references.NewEnemyMenu->OnClose.Subscribe([this] { _interruptions->NewEnemyShown(); });
}

// A step does nothing while the state is not Play or before OnStart has found a scenario.
// Otherwise the units are processed first, then the abilities, and the scenario last, so it works
// on what the first two did in the same step.
void Gameplay::OnFixedUpdate()
{
    if (_playState->State() != GameState::Play || _scenario == nullptr) {
        return;
    }
    _references.Units->Process();
    _references.Abilities->Process();
    _scenario->UpdateScenario();
}

void Gameplay::SwitchGameplay()
{
    _playState->Switch();
}

void Gameplay::ForcePause()
{
    _playState->ForcePause();
}

void Gameplay::ForcePlay()
{
    _playState->ForcePlay();
}

void Gameplay::ChangeSpeed()
{
    _playState->ChangeSpeed();
}

void Gameplay::OpenPauseMenu()
{
    // If the play state refuses, neither the input nor the menu is touched. Otherwise the input
    // stays off until ContinueGameplay.
    if (!_playState->PauseForMenu()) {
        return;
    }
    _input.SetEnabled(false);
    _references.PauseMenu->Show();
}

// The counterpart of OpenPauseMenu. The input comes back only when the play state reports that it
// did return from the menu.
void Gameplay::ContinueGameplay()
{
    if (_playState->ReturnFromMenu()) {
        _input.SetEnabled(true);
    }
}

// Offers a tap to the abilities, then the boosters, then the map tile under it; the first taker
// ends it. Since || stops at the first true, the boosters are not asked about a tap that an
// ability has used.
void Gameplay::OnClick(engine::Vector2 point)
{
    if (_references.Abilities->ProcessClick(point) || _references.Boosters->ProcessClick(point)) {
        return;
    }
    // A tap that neither took closes the booster panel, even if it lands on no tile.
    _references.Boosters->HideBoosterPanel();
    // Clicks are subscribed in InitOnCreate, while the map is found only in OnStart, so it may
    // still be null.
    if (_map == nullptr) {
        return;
    }
    if (TileController* tile = _map->GetTile(point)) {
        ProcessTile(*tile, point);
    }
}

// Checks run from the most specific to the least: a locked tile, then the object standing on the
// tile, then the bare tile's type. A High tile with a tower thus opens the tower's details, not
// the cloud for placing one, and a Road tile with a map object toggles that object instead of
// picking an enemy. An inner object of any other kind swallows the tap.
void Gameplay::ProcessTile(TileController& tile, engine::Vector2 point)
{
    if (!_inputRouter->TryRoute(tile.TileId())) {
        return;
    }
    CloudControls& controls = *_references.Controls;
    if (tile.Type() == TileType::Locked) {
        controls.ShowLockSelector(tile.Position());
        return;
    }
    if (BaseBehaviour* inner = tile.GetInnerObject()) {
        if (auto* tower = dynamic_cast<TowerBaseController*>(inner)) {
            // The input is turned off only if the menu really opened, since its hide event is what
            // reports back to _input. The same goes for the placing cloud below.
            if (controls.ShowTowerDetailsMenu(tile, *tower)) {
                _input.SetEnabled(false);
            }
        } else if (auto* mapObject = dynamic_cast<MapObject*>(inner)) {
            _marking.ToggleMapObject(*mapObject);
        }
        return;
    }
    if (tile.Type() == TileType::Simple || tile.Type() == TileType::High) {
        if (controls.ShowPlaceTowerCloud(tile)) {
            _input.SetEnabled(false);
        }
    } else if (tile.Type() == TileType::Road) {
        // The distance is measured from the tapped point, not from the tile's position, so two
        // taps on one road tile can pick different enemies.
        _marking.SelectEnemyNear(point, EnemySelectionRadius);
    }
}

void Gameplay::ResetControls()
{
    _references.Controls->HideAll();
    _marking.Clear();
}

void Gameplay::EnemyReachedBase(const EnemyBaseController& enemy)
{
    // A true result means this hit ends the level in defeat; on false, play goes on.
    if (_account.TakeBaseDamage(enemy)) {
        _ending->LevelFailed();
    }
}

void Gameplay::ForceCompleteLevel()
{
    _ending->ForceVictory();
}

// Makes the same call as an enemy whose damage ends the level, so it runs the ordinary defeat.
void Gameplay::ForceFailLevel()
{
    _ending->LevelFailed();
}

void Gameplay::ForceFailMission()
{
    _ending->MissionConditionsFailed();
}

void Gameplay::RestartGameplay()
{
    _exitGate->Restart();
}

void Gameplay::RestartGameplayFromPause()
{
    // Leaving from the pause menu counts as a failed attempt. The report goes out before the gate
    // starts the leave.
    _analytics->ReportFailure();
    RestartGameplay();
}

void Gameplay::ExitGameplay()
{
    _exitGate->Exit();
}

void Gameplay::ExitGameplayFromPause()
{
    _analytics->ReportFailure();
    ExitGameplay();
}

void Gameplay::ExitGameplayVictory()
{
    _exitGate->ExitAfterVictory();
}

void Gameplay::AdsComplete(const std::string& showTag)
{
    _exitGate->ContinueLeaving(showTag);
}

// A failed advert continues the leave just as a completed one does, so the player is not held in
// the level. The tag is handed on unchanged.
void Gameplay::AdsFailed(const std::string& tag)
{
    _exitGate->ContinueLeaving(tag);
}

} // namespace gridhold
