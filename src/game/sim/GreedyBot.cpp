#include "game/sim/GreedyBot.h"

#include "content/units/FreezeTowerUnit.h"
#include "content/units/GunTowerUnit.h"
#include "content/units/LaserTowerUnit.h"
#include "content/units/RadarTowerUnit.h"
#include "content/units/TeslaTowerUnit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/input/GameplayCamera.h"
#include "game/level/Gameplay.h"
#include "game/level/UnitsPool.h"
#include "game/map/BaseFacility.h"
#include "game/map/Map.h"
#include "game/map/MapObject.h"
#include "game/map/TileController.h"
#include "game/towers/TowerBaseController.h"
#include "game/towers/TowerRules.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiEventSystem.h"
#include "game/ui/AbilityPanels.h"
#include "game/ui/CloudButton.h"
#include "game/ui/CloudControls.h"
#include "game/ui/CloudMenu.h"
#include "game/ui/GameplayHud.h"
#include "game/ui/GameplayPresentation.h"
#include "game/ui/TapElement.h"
#include "game/ui/WaveMessage.h"
#include "game/world/GameState.h"
#include "game/world/IUnitsRegistry.h"
#include "game/world/LevelWorld.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace gridhold {

namespace {

// A person looks, decides and taps about four times a second.
constexpr long long ThinkEverySteps = 12;
// Frames to wait for a cloud before giving the action up.
constexpr int CloudPatience = 10;
// The first towers are built before any upgrade is bought.
constexpr int TowersBeforeUpgrades = 3;
// Enemies count as inside a range up to their usual collision radius.
constexpr float EnemyRadius = 0.25f;
// One anti-air tower for the first aircraft, one more per this many cells of flight seen.
constexpr int FlightCellsPerAntiAir = 12;
constexpr int MaxAntiAir = 4;
constexpr int TouchId = 1;
// Towers built before the first enemy is seen, and steps spent watching the first enemies move
// before building on.
constexpr int TowersBeforeSighting = 2;
constexpr long long StepsToWatchLanes = 150;
// Lane cells this close to the base count up to 1 + BaseWeight times.
constexpr float BaseReach = 6.0f;
constexpr float BaseWeight = 2.0f;
// This many troopers on the map at once make a crowd.
constexpr int CrowdSize = 6;

bool IsAntiAir(const Unit& unit)
{
    return unit.TargetEnemyType() == EnemyType::Air;
}

} // namespace

bool GreedyBot::IsKind(const Unit& unit, GroundKind kind)
{
    switch (kind) {
    case GroundKind::Gun: return dynamic_cast<const GunTowerUnit*>(&unit) != nullptr && !IsAntiAir(unit);
    case GroundKind::Laser: return dynamic_cast<const LaserTowerUnit*>(&unit) != nullptr;
    case GroundKind::Tesla: return dynamic_cast<const TeslaTowerUnit*>(&unit) != nullptr;
    case GroundKind::Freeze: return dynamic_cast<const FreezeTowerUnit*>(&unit) != nullptr;
    case GroundKind::Radar: return dynamic_cast<const RadarTowerUnit*>(&unit) != nullptr;
    }
    return false;
}

namespace {

std::pair<int, int> CellOf(engine::Vector2 point)
{
    return {static_cast<int>(std::floor(point.x)), static_cast<int>(std::floor(point.y))};
}

bool IsFree(const TileController& cell)
{
    return (cell.Type() == TileType::Simple || cell.Type() == TileType::High) && cell.GetInnerObject() == nullptr;
}

} // namespace

GreedyBot::GreedyBot(engine::Engine& engine, GameplayPresentation& presentation)
    : _engine(engine), _presentation(presentation)
{
    _engine.GetInput().SetSource(&_input);
}

GreedyBot::~GreedyBot()
{
    _engine.GetInput().SetSource(nullptr);
}

void GreedyBot::SeenCells::Cover(const engine::Rect& area)
{
    _left = static_cast<int>(std::floor(area.XMin()));
    _bottom = static_cast<int>(std::floor(area.YMin()));
    _width = std::max(0, static_cast<int>(std::ceil(area.XMax())) - _left);
    _height = std::max(0, static_cast<int>(std::ceil(area.YMax())) - _bottom);
    _flags.assign(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0);
    for (const Cell& cell : _cells) {
        Insert(cell);
    }
}

void GreedyBot::SeenCells::Insert(Cell cell)
{
    const int column = cell.first - _left;
    const int row = cell.second - _bottom;
    if (column < 0 || row < 0 || column >= _width || row >= _height) {
        // Aircraft fly in from beyond the map.
        _cells.insert(cell);
        return;
    }
    char& flag = _flags[static_cast<std::size_t>(row) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(column)];
    if (flag == 0) {
        flag = 1;
        _cells.insert(cell);
    }
}

bool GreedyBot::FindLevel()
{
    if (_gameplay != nullptr) {
        return true;
    }
    _gameplay = _engine.FindComponent<Gameplay>();
    _map = _engine.FindComponent<Map>();
    _pool = _engine.FindComponent<UnitsPool>();
    _base = _engine.FindComponent<BaseFacility>();
    _world = LevelWorld::Of(_engine);
    GameplayCamera* camera = _world != nullptr ? _world->Camera() : nullptr;
    _camera = camera != nullptr ? camera->GetTargetCamera() : nullptr;
    if (_gameplay == nullptr || _map == nullptr || _pool == nullptr || _camera == nullptr) {
        _gameplay = nullptr;
        return false;
    }
    _specials.emplace(_presentation.Abilities(), *_map, *_world, [this](engine::Vector2 point) { return IsInSight(point); });
    const Rectangle borders = _map->Borders();
    const engine::Rect area {borders.x, borders.y, borders.width, borders.height};
    _laneCells.Cover(area);
    _flightCells.Cover(area);
    for (const TileController* cell : _map->GetAllTiles()) {
        if (cell->Type() == TileType::Road) {
            _laneCells.Insert(CellOf(cell->Position()));
        }
        _cellIndex.emplace(cell, _cellIndex.size());
        if (const auto* tower = dynamic_cast<const TowerBaseController*>(cell->GetInnerObject())) {
            TowerBuilt(*tower, *cell);
        }
    }
    // The level's interface is made with it, once.
    engine::UiCanvas::CollectCanvases(_engine, _canvases);
    // Towers come and go only by building and selling: the bot follows them as they do.
    _towerEvents += _gameplay->OnTowerBuilt.Subscribe([this](const TowerBaseController& tower, const TileController& cell) { TowerBuilt(tower, cell); });
    _towerEvents += _gameplay->OnTowerSold.Subscribe([this](const TowerBaseController& tower, const TileController&) { TowerSold(tower); });
    return true;
}

void GreedyBot::Act()
{
    if (!FindLevel()) {
        return;
    }
    Observe();
    switch (_step) {
    case Step::Idle: {
        const long long now = _engine.GetTime().FixedStepCount();
        if (now < _nextThink || _gameplay->GetState() != GameState::Play
            || _presentation.Clouds().OpenCloud() != CloudControls::Cloud::None) {
            return;
        }
        _nextThink = now + ThinkEverySteps;
        if (TileController* tile = _specials->Prepare(_engine.GetTime().GameTime(), _gameplay->Lifes())) {
            _action = {Intent::Special, tile};
        }
        if (_action.What == Intent::Special || Decide(_action)) {
            _input.TouchDown(TouchId, _camera->WorldToScreenPoint(_action.Cell->Position()));
            _step = Step::Pressing;
        }
        return;
    }
    case Step::Pressing:
        _input.TouchUp(TouchId);
        _step = Step::Waiting;
        _waitedFrames = 0;
        return;
    case Step::Waiting: FollowUp(); return;
    }
}

void GreedyBot::Observe()
{
    _aircraftAnnounced = _aircraftAnnounced || _presentation.Hud().PlaneMessage().IsActive();
    int troopers = 0;
    if (_firstSighting < 0 && (!_world->Units().GetActiveEnemies().empty() || !_world->Units().GetActiveAirEnemies().empty())) {
        _firstSighting = _engine.GetTime().FixedStepCount();
    }
    for (const EnemyBaseController* enemy : _world->Units().GetActiveEnemies()) {
        _laneCells.Insert(CellOf(enemy->GetNode().GetPosition().XY()));
        _armourSeen = _armourSeen || enemy->ArmorType() >= EnemyArmorType::MediumArmor;
        _shieldsSeen = _shieldsSeen || enemy->HasShield();
        troopers += enemy->Category() == EnemyCategory::Trooper ? 1 : 0;
    }
    _crowdsSeen = _crowdsSeen || troopers >= CrowdSize;
    for (const EnemyBaseController* plane : _world->Units().GetActiveAirEnemies()) {
        _flightCells.Insert(CellOf(plane->GetNode().GetPosition().XY()));
    }
}

void GreedyBot::FollowUp()
{
    if (_action.What == Intent::Special) {
        // The tap goes to the selected ability or booster.
        if (_specials->IsApplied() || ++_waitedFrames >= CloudPatience) {
            _specials->Finish();
            _action = {};
            _step = Step::Idle;
        }
        return;
    }
    if (_action.What != Intent::Mark && IsOwnCloudOpen()) {
        if (ChooseInCloud()) {
            _step = Step::Idle;
        }
        return;
    }
    if (++_waitedFrames < CloudPatience) {
        return;
    }
    // A mark opens no cloud; anything else that did not come in time is given up.
    if (_action.What == Intent::Mark) {
        _marked.insert(_action.Cell->GetMapObject());
    }
    _step = Step::Idle;
}

bool GreedyBot::IsOwnCloudOpen() const
{
    const CloudControls& clouds = _presentation.Clouds();
    const CloudControls::Cloud wanted = _action.What == Intent::Build ? CloudControls::Cloud::PlaceTower : CloudControls::Cloud::TowerDetails;
    return clouds.OpenCloud() == wanted && clouds.CloudTile() == _action.Cell;
}

bool GreedyBot::ChooseInCloud()
{
    CloudControls& clouds = _presentation.Clouds();
    const CloudControls::Cloud wanted = clouds.OpenCloud();
    engine::UiButton& pause = _presentation.Hud().PauseButton();
    if (!_holdingBattle && _gameplay->GetState() == GameState::Play) {
        _holdingBattle = TapElement(pause);
    }
    const CloudMenu& cloud = wanted == CloudControls::Cloud::PlaceTower ? clouds.PlacementCloud() : clouds.DetailsCloud();
    if (cloud.GetPhase() != CloudMenu::Phase::Open) {
        return false;
    }
    CloudButton* choice = wanted == CloudControls::Cloud::PlaceTower ? clouds.TowerButtonFor(*_action.Tower) : &clouds.UpgradeButton();
    if (choice != nullptr) {
        TapElement(choice->Button());
    }
    // A choice refused leaves the cloud open: a tap beside it closes it.
    if (clouds.OpenCloud() != CloudControls::Cloud::None) {
        TapElement(clouds.CloseButton());
    }
    if (_holdingBattle) {
        TapElement(pause);
        _holdingBattle = false;
    }
    return true;
}

bool GreedyBot::IsInSight(engine::Vector2 point)
{
    // What lies under the interface cannot be tapped. The interface is looked at once a think,
    // and again when the booster panel has folded in or out since.
    const bool panelOpen = _presentation.Abilities().IsActive();
    if (_coveredThink != _nextThink || _coveredWithPanel != panelOpen) {
        _coveredThink = _nextThink;
        _coveredWithPanel = panelOpen;
        _covered.clear();
        for (engine::UiCanvas* canvas : _canvases) {
            canvas->RefreshLayout();
            for (const engine::UiCanvas::Element& element : canvas->GetElements()) {
                if (engine::UiEventSystem::CatchesPointer(element)) {
                    _covered.push_back(element.Rect->GetScreenRect());
                }
            }
        }
    }
    const engine::Vector2 screenPoint = _camera->WorldToScreenPoint(point);
    return std::none_of(_covered.begin(), _covered.end(), [screenPoint](const engine::Rect& rect) { return rect.Contains(screenPoint); });
}

bool GreedyBot::Decide(Action& action)
{
    return ChooseMark(action) || ChooseBuild(action) || ChooseUpgrade(action);
}

const Unit* GreedyBot::NextTower() const
{
    // Only the towers the placement cloud offers.
    const CloudControls& controls = _presentation.Clouds();
    std::vector<const Unit*> units;
    std::copy_if(controls.DefenseUnits().begin(), controls.DefenseUnits().end(), std::back_inserter(units),
                 [&controls](const Unit* unit) { return controls.IsTowerOffered(*unit); });
    const bool aircraftExpected = !_flightCells.Cells().empty() || _aircraftAnnounced;
    if (aircraftExpected) {
        const auto antiAir = std::find_if(units.begin(), units.end(), [](const Unit* unit) { return IsAntiAir(*unit); });
        const int wanted = std::min(MaxAntiAir, 1 + static_cast<int>(_flightCells.Cells().size()) / FlightCellsPerAntiAir);
        if (antiAir != units.end() && CountTowers(**antiAir) < wanted) {
            return *antiAir;
        }
    }
    // The kind furthest below its share of the ground towers is next.
    const Unit* next = nullptr;
    float largestDeficit = -1.0f;
    const int groundTowers = GroundTowerCount();
    for (const GroundKind kind : {GroundKind::Gun, GroundKind::Laser, GroundKind::Tesla, GroundKind::Freeze, GroundKind::Radar}) {
        const auto unit = std::find_if(units.begin(), units.end(), [kind](const Unit* candidate) { return IsKind(*candidate, kind); });
        if (unit == units.end()) {
            continue;
        }
        const float deficit = Share(kind, groundTowers) * static_cast<float>(groundTowers + 1) - static_cast<float>(CountTowers(**unit));
        if (deficit > largestDeficit) {
            largestDeficit = deficit;
            next = *unit;
        }
    }
    return next;
}

float GreedyBot::Share(GroundKind kind, int groundTowers) const
{
    // Guns are the cheapest damage; energy (lasers, Tesla towers) breaks shields, lasers answer
    // armour and Tesla towers crowds; a freeze tower and a radar help once a few towers stand.
    switch (kind) {
    case GroundKind::Gun: return _shieldsSeen ? 0.3f : 0.5f;
    case GroundKind::Laser: return _shieldsSeen ? 0.35f : _armourSeen ? 0.25f : 0.1f;
    case GroundKind::Tesla: return _shieldsSeen || _crowdsSeen ? 0.2f : 0.1f;
    case GroundKind::Freeze: return groundTowers >= 5 ? 0.1f : 0.0f;
    case GroundKind::Radar: return groundTowers >= 8 ? 0.08f : 0.0f;
    }
    return 0.0f;
}

int GreedyBot::GroundTowerCount() const
{
    const std::vector<const TowerBaseController*>& towers = Towers();
    return static_cast<int>(std::count_if(towers.begin(), towers.end(), [](const TowerBaseController* tower) {
        return tower->TargetEnemyType() != EnemyType::Air;
    }));
}

bool GreedyBot::ChooseBuild(Action& action)
{
    // Before the enemies show their lanes only the road is known: a couple of towers cover it and
    // the rest of the money waits to see where the enemies really go.
    if (_firstSighting < 0 ? static_cast<int>(Towers().size()) >= TowersBeforeSighting
                           : _engine.GetTime().FixedStepCount() < _firstSighting + StepsToWatchLanes) {
        return false;
    }
    const Unit* unit = NextTower();
    if (unit == nullptr || _gameplay->Money() < _pool->GetUnitSpecs().BuildPrice(*unit)) {
        return false;
    }
    TileController* best = nullptr;
    float bestCoverage = 0.0f;
    for (TileController* cell : _map->GetAllTiles()) {
        if (!IsFree(*cell) || !IsInSight(cell->Position())) {
            continue;
        }
        // Strictly better only: the first cell in the map's order wins a tie.
        const float coverage = Coverage(*unit, *cell);
        if (coverage > bestCoverage) {
            best = cell;
            bestCoverage = coverage;
        }
    }
    if (best == nullptr) {
        return false;
    }
    action = {Intent::Build, best, unit};
    return true;
}

bool GreedyBot::ChooseUpgrade(Action& action)
{
    const CloudControls& controls = _presentation.Clouds();
    const std::vector<const TowerBaseController*>& towers = Towers();
    if (static_cast<int>(towers.size()) < TowersBeforeUpgrades) {
        return false;
    }
    const TowerBaseController* best = nullptr;
    float bestValue = 0.0f;
    for (const TowerBaseController* tower : towers) {
        // What the details cloud showed for the tower.
        if (controls.UpgradeOfferFor(*tower) != TowerRules::UpgradeOffer::Available
            || tower->CurrentUpgradePrice() > _gameplay->Money() || !IsInSight(tower->CachedNode().GetPosition().XY())) {
            continue;
        }
        // Low levels first, the ones that reach the most lanes among them.
        const engine::Vector2 centre = tower->CachedNode().GetPosition().XY();
        const float value = (1.0f + LaneCoverage(centre, tower->Range())) / static_cast<float>(1 + tower->CurrentLevel());
        if (value > bestValue) {
            best = tower;
            bestValue = value;
        }
    }
    if (best == nullptr) {
        return false;
    }
    action = {Intent::Upgrade, _map->GetTile(best->CachedNode().GetPosition().XY()), best->GetUnit()};
    return true;
}

bool GreedyBot::ChooseMark(Action& action)
{
    if (_gameplay->CurrentSelectedTarget() != nullptr) {
        return false;
    }
    for (MapObject* mapObject : _map->GetMapObjects()) {
        if (mapObject->IsTargetAlive() && !_marked.contains(mapObject) && IsCoveredByTower(*mapObject)) {
            const auto cell = std::find_if(_map->GetAllTiles().begin(), _map->GetAllTiles().end(),
                                           [mapObject](const TileController* tile) { return tile->GetMapObject() == mapObject; });
            if (cell != _map->GetAllTiles().end() && IsInSight((*cell)->Position())) {
                action = {Intent::Mark, *cell, nullptr};
                return true;
            }
        }
    }
    return false;
}

float GreedyBot::Coverage(const Unit& unit, const TileController& cell) const
{
    const float range = _pool->GetUnitSpecs().LevelRange(unit, 0);
    const engine::Vector2 centre = cell.Position();
    if (IsAntiAir(unit)) {
        if (!_flightCells.Cells().empty()) {
            return FlightCoverage(centre, range);
        }
        // Before any aircraft shows, the last stretch of every flight: next to the base.
        return 1.0f / (1.0f + engine::Vector2::Distance(centre, BasePosition()));
    }
    if (IsKind(unit, GroundKind::Radar)) {
        return BoostCoverage(centre, range);
    }
    float coverage = LaneCoverage(centre, range);
    // A gun that can reach a standing map object helps destroy it.
    if (IsKind(unit, GroundKind::Gun)) {
        for (const MapObject* mapObject : _map->GetMapObjects()) {
            const engine::Vector2 position = mapObject->GetNode().GetPosition().XY();
            if (mapObject->IsTargetAlive() && engine::Vector2::Distance(centre, position) - mapObject->GetColliderRaduis() <= range
                && !IsCoveredByTower(*mapObject)) {
                coverage += static_cast<float>(_laneCells.Cells().size());
            }
        }
    }
    return coverage;
}

float GreedyBot::LaneCoverage(engine::Vector2 centre, float range) const
{
    return CellsInRange(_laneCells.Cells(), centre, range, false);
}

float GreedyBot::FlightCoverage(engine::Vector2 centre, float range) const
{
    return CellsInRange(_flightCells.Cells(), centre, range, true);
}

float GreedyBot::CellsInRange(const std::set<Cell>& cells, engine::Vector2 centre, float range, bool air) const
{
    // A cell other towers already reach counts less for every one of them, so towers spread over
    // all the lanes before they pile up on one.
    std::vector<const TowerBaseController*> shooters;
    for (const TowerBaseController* tower : Towers()) {
        if (tower->GetTowerType() == TowerType::Active && (tower->TargetEnemyType() == EnemyType::Air) == air) {
            shooters.push_back(tower);
        }
    }
    float covered = 0.0f;
    for (const auto& [x, y] : cells) {
        const engine::Vector2 cell {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
        if (engine::Vector2::Distance(centre, cell) > range + EnemyRadius) {
            continue;
        }
        const auto reaching = std::count_if(shooters.begin(), shooters.end(), [cell](const TowerBaseController* tower) {
            return engine::Vector2::Distance(tower->CachedNode().GetPosition().XY(), cell) <= tower->Range() + EnemyRadius;
        });
        // Every lane ends at the base: the stretch before it is where every enemy passes.
        const float nearBase = _base != nullptr ? std::max(0.0f, BaseReach - engine::Vector2::Distance(cell, BasePosition())) : 0.0f;
        covered += (1.0f + BaseWeight * nearBase / BaseReach) / (1.0f + static_cast<float>(reaching));
    }
    return covered;
}

float GreedyBot::BoostCoverage(engine::Vector2 centre, float range) const
{
    float covered = 0.0f;
    for (const TowerBaseController* tower : Towers()) {
        const bool boostable = tower->GetTowerType() == TowerType::Active && tower->GetUnit() != nullptr
                            && !IsKind(*tower->GetUnit(), GroundKind::Freeze);
        const engine::Vector2 position = tower->CachedNode().GetPosition().XY();
        if (boostable && engine::Vector2::Distance(centre, position) - tower->EffectorRadius() <= range) {
            covered += 1.0f;
        }
    }
    // A radar is worth building only among several towers.
    return covered >= 3.0f ? covered : 0.0f;
}

engine::Vector2 GreedyBot::BasePosition() const
{
    return _base != nullptr ? _base->GetNode().GetPosition().XY() : engine::Vector2 {};
}

void GreedyBot::TowerBuilt(const TowerBaseController& tower, const TileController& cell)
{
    // Kept in the map's order of cells, as a look over the map would list them.
    const std::size_t index = _cellIndex.at(&cell);
    const auto place = std::lower_bound(_towers.begin(), _towers.end(), index,
                                        [](const PlacedTower& placed, std::size_t cellIndex) { return placed.CellIndex < cellIndex; });
    _towers.insert(place, {index, &tower});
    _towerList.clear();
    for (const PlacedTower& placed : _towers) {
        _towerList.push_back(placed.Tower);
    }
}

void GreedyBot::TowerSold(const TowerBaseController& tower)
{
    std::erase_if(_towers, [&tower](const PlacedTower& placed) { return placed.Tower == &tower; });
    std::erase(_towerList, &tower);
}

int GreedyBot::CountTowers(const Unit& unit) const
{
    const std::vector<const TowerBaseController*>& towers = Towers();
    return static_cast<int>(std::count_if(towers.begin(), towers.end(), [&unit](const TowerBaseController* tower) {
        return tower->GetUnit() == &unit;
    }));
}

bool GreedyBot::IsCoveredByTower(const MapObject& mapObject) const
{
    const engine::Vector2 position = mapObject.GetNode().GetPosition().XY();
    for (const TowerBaseController* tower : Towers()) {
        // Freeze towers take no targets.
        const bool shootsGround = tower->GetTowerType() == TowerType::Active && tower->TargetEnemyType() != EnemyType::Air
                               && tower->GetUnit() != nullptr && !IsKind(*tower->GetUnit(), GroundKind::Freeze);
        const engine::Vector2 centre = tower->CachedNode().GetPosition().XY();
        if (shootsGround && engine::Vector2::Distance(centre, position) - mapObject.GetColliderRaduis() <= tower->Range()) {
            return true;
        }
    }
    return false;
}

} // namespace gridhold
