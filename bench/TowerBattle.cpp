/*
 * Sets up a tower battle that refills itself and advances it one fixed step at a time. The
 * constructor loads the content, builds a scene from a field made in code, sizes the pools and
 * places the towers. After that each Step ticks the engine, whose fixed update reaches Driver; it
 * lets the units manager process the battle and then calls Reinforce to bring in missing enemies.
 * The scene owns the manager, the pool and the paths, and TowerBattle keeps plain pointers to
 * them, valid while the engine holds that scene.
 */
#include "TowerBattle.h"

#include "PlainReachPasses.h"

#include "content/ContentDatabase.h"
#include "content/ContentLoader.h"
#include "content/levels/Bootstrap.h"
#include "content/levels/CampaignInfo.h"
#include "content/scenes/LevelScene.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/enemies/EnemyTemplates.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/level/UnitsPoolPlan.h"
#include "game/map/EnemyPath.h"
#include "game/map/Map.h"
#include "game/shell/FXManager.h"
#include "game/towers/TowerBaseController.h"
#include "game/towers/TowerTemplates.h"
#include "game/waves/LevelSceneBuilder.h"
#include "game/waves/Scenario.h"
#include "game/world/CampaignGameContext.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

namespace gridhold::bench {

namespace {

constexpr const char* Campaign = "Alliance";
constexpr const char* Level = "Level_01_Alliance";
constexpr const char* RoadPath = "Road";
constexpr const char* LanePath = "Lane";
// The road's rows and the rows of towers between them.
constexpr float RoadRows[] = {9.5f, 3.5f, -2.5f, -8.5f};
// Each row lies 2 units from the nearest road row, for example 7.5 below 9.5 and 5.5 above 3.5.
constexpr float TowerRows[] = {7.5f, 5.5f, 1.5f, -0.5f, -4.5f, -6.5f};
// Eleven columns 3 apart run from -15.5 to 14.5, which with six rows gives 66 places for towers.
constexpr float FirstTowerColumn = -15.5f;
constexpr float TowerSpacing = 3.0f;
constexpr int TowersPerRow = 11;
// New enemies join a few at a time, so the road fills evenly.
constexpr int ReinforcementsPerStep = 2;

std::filesystem::path MakeDataFolder()
{
    // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, which
    // afterwards holds the folder's path.
    std::string pattern = (std::filesystem::temp_directory_path() / "gridhold-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary data folder");
    }
    return pattern;
}

std::unique_ptr<ContentDatabase> LoadShippedContent()
{
    ContentLoadResult loaded = ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR);
    if (loaded.Content == nullptr) {
        throw std::runtime_error("the shipped content does not load");
    }
    // The settings are set up before the content is handed out, so they are in place when the
    // constructor builds the app and the world on it.
    loaded.Content->CreateBootstrap().InitGameSettings();
    // Content is a member of a local, which a return does not move by itself.
    return std::move(loaded.Content);
}

// Builds the field as a record in memory, so the battle does not depend on a shipped level's map.
LevelScene BattleField()
{
    LevelScene scene;
    scene.Name = "TowerBattle";
    SceneTiles& tiles = scene.Tiles;
    tiles.Origin = {-20, -12};
    tiles.Width = 40;
    tiles.Height = 24;
    tiles.Legend['.'] = {"ground_grass", TileType::Simple};
    // The layer's 24 rows of 40 symbols match Height and Width, and each symbol must be in the
    // legend.
    tiles.Layers.push_back({"Background", TileLayerRole::Background, std::vector<std::string>(24, std::string(40, '.')), {}, 0});
    scene.Bases.push_back({{-17.5f, -8.5f}, "base"});
    // Back and forth along the rows, down the field to the base.
    PathData road {RoadPath, PathKind::Grid, {}, {}, 12};
    // Even rows run east and odd rows run west: row 1 goes from 18.5 to -17.5 at y 3.5, and row 3
    // ends at (-17.5, -8.5), where the base stands.
    for (int row = 0; row < 4; ++row) {
        const bool eastwards = row % 2 == 0;
        road.Points.push_back({{eastwards ? -19.5f : 18.5f, RoadRows[row]}});
        road.Points.push_back({{eastwards ? 18.5f : -17.5f, RoadRows[row]}});
    }
    road.Points.back().Position.x = -17.5f;
    scene.Paths.push_back(road);
    // The lane is a single straight line from the upper right corner to the same base.
    scene.Paths.push_back({LanePath, PathKind::Grid, {{{19.5f, 11.5f}}, {{-17.5f, -8.5f}}}, {}, 12});
    return scene;
}

// A level's effects manager with an emitter for every effect the content names.
FXManager& AddEffects(engine::Scene& scene, const ContentDatabase& content)
{
    std::vector<std::string> names;
    for (const auto& unit : content.Units().All()) {
        for (const ProjectileConfig& projectile : unit->Projectiles()) {
            names.push_back(projectile.ExplosionEffectName);
        }
    }
    for (const auto& enemy : content.Enemies().All()) {
        names.push_back(enemy->Controller().ExplosionEffectName);
    }
    // Several units and enemies can share an effect. unique drops only neighbouring duplicates, so
    // the names must be sorted first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    FXManagerConfig config;
    engine::SceneObject& effects = scene.CreateObject("Effects");
    for (const std::string& name : names) {
        // Content without an explosion effect leaves an empty name, which gets no emitter.
        if (!name.empty()) {
            config.ParticleSystems.push_back({name, &effects.CreateChild(name).AddComponent<engine::ParticleSystem>()});
        }
    }
    return effects.AddComponent<FXManager>(std::move(config));
}

std::shared_ptr<CampaignGameContext> BattleContext(const ContentDatabase& content)
{
    auto context = std::make_shared<CampaignGameContext>(content.Campaigns().Find(Campaign));
    context->SetLevel(content.CampaignLevels().Find(Level));
    context->SetDifficultyLevel(DifficultyLevel::Hard);
    return context;
}

} // namespace

class TowerBattle::Driver : public engine::Component {
public:
    explicit Driver(TowerBattle& battle) : _battle(battle) {}

protected:
    void OnFixedUpdate() override
    {
        // Reinforce counts the active enemies after this step's processing, not before it.
        _battle._units->Process();
        _battle.Reinforce();
    }

private:
    TowerBattle& _battle;
};

// The initialisers follow the order of the members: the app needs the loaded content, and the
// world needs the app. The body must then load the scene before it can use _units, _pool or the
// paths, all of which come out of the scene builder.
TowerBattle::TowerBattle(Options options)
    : _options(options), _dataFolder(MakeDataFolder()), _content(LoadShippedContent()), _app(*_content, _dataFolder),
      _world(_app, BattleContext(*_content)), _engine(7)
{
    _app.Progress();
    _app.GetGame().Provide(_world.SharedContext());
    _engine.SetWorld(&_world);
    const CampaignGameContext& context = _world.Context();

    EnemyTemplates::Register(_templates, _content->Enemies());
    for (const auto& unit : _content->Units().All()) {
        TowerTemplates::Register(_templates, *unit);
    }
    for (const auto& enemy : _content->Enemies().All()) {
        const EnemyType type = enemy->Controller().Type();
        if (type == EnemyType::Air) {
            // Keeps the enemy with the id "airplane" as the only aircraft kind and leaves out
            // other air enemies. Every kind that is not Air joins the ground rotation.
            _airKind = _airKind == nullptr && enemy->Id() == "airplane" ? enemy.get() : _airKind;
        } else {
            _groundKinds.push_back(enemy.get());
        }
    }

    LevelSceneParts parts;
    FXManager* effects = nullptr;
    const LevelScene record = BattleField();
    // The builder fills effects and parts, locals of this constructor caught by reference, so the
    // scene can be loaded only while the constructor runs.
    _engine.GetScenes().RegisterBuilder("TowerBattle", [&](engine::Scene& scene) {
        effects = &AddEffects(scene, *_content);
        engine::SceneObject& units = scene.CreateObject("Units");
        _units = &units.AddComponent<UnitsManager>();
        _pool = &units.AddComponent<UnitsPool>(_templates);
        units.AddComponent<Driver>(*this);
        parts = LevelSceneBuilder::Build(scene, record);
    });
    _engine.GetScenes().LoadScene("TowerBattle");
    effects->Init();
    parts.Map.GameMap->Init(*context.GetLevel());
    parts.LevelScenario->Init(_pool, DifficultyLevel::Hard);
    _road = parts.Map.FindPath(RoadPath);
    _lane = parts.Map.FindPath(LanePath);

    // The plain passes keep flags for each tower and enemy pair and learn of units as they join,
    // so they have to be in place before the first one is spawned.
    if (options.PlainPasses) {
        _units->UseReachPasses(std::make_unique<PlainReachPasses>());
    }
    _units->Init(16, options.GroundEnemies + options.AirEnemies);
    const Side& side = *context.GetSide();
    _pool->PrepareSpecs(side);
    // Takes the towers and bullets from the side's plan but drops its enemies, since the battle
    // sets its own numbers below.
    UnitsPoolPlan plan = UnitsPoolPlan::ForSide(side, *parts.LevelScenario);
    plan = UnitsPoolPlan {.Towers = std::move(plan.Towers), .Bullets = std::move(plan.Bullets), .Enemies = {}};
    // Room for the live enemies and for those still playing their death while they wait to go
    // back to their pool.
    for (const Enemy* kind : _groundKinds) {
        // Every ground kind gets room for the full ground count. With the default options that is
        // 160 objects for each kind, and 48 for the aircraft.
        plan.Enemies.push_back({kind->Template(), options.GroundEnemies});
    }
    plan.Enemies.push_back({_airKind->Template(), 2 * options.AirEnemies});
    _pool->Init(*_units, plan);
    // The result may be null, in which case ProjectileCount reports 0.
    _projectiles = engine::ObjectPool::Find(_engine, "Bullets");
    BuildTowers();
}

TowerBattle::~TowerBattle()
{
    // The error code version does not throw when the folder cannot be removed, as an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_dataFolder, ignored);
}

void TowerBattle::BuildTowers()
{
    const std::vector<const Unit*>& units = _world.Context().GetSide()->DefenseUnits();
    int built = 0;
    for (const float row : TowerRows) {
        for (int column = 0; column < TowersPerRow; ++column) {
            const Unit& unit = *units[static_cast<std::size_t>(built) % units.size()];
            const engine::Vector3 position {FirstTowerColumn + TowerSpacing * static_cast<float>(column), row, 0.0f};
            TowerBaseController* tower = _pool->SpawnTower(unit.Template(), position);
            // Every other tower of a kind is at its last level.
            if (tower != nullptr && (built / static_cast<int>(units.size())) % 2 == 1) {
                // Ends only when the tower reports its last level, so each upgrade has to bring it
                // closer.
                while (!tower->IsMaxed()) {
                    tower->UpgradeTower();
                }
            }
            // Counts the place even when no tower was spawned, so kind and level depend on the
            // position alone. With 4 kinds, places 0 to 3 stay as spawned, 4 to 7 are fully
            // upgraded and 8 to 11 stay as spawned again.
            ++built;
        }
    }
}

void TowerBattle::Reinforce()
{
    // The count is read again before each spawn, so the road is not filled beyond its limit. Two
    // at a time, 160 enemies need at least 80 steps to join.
    for (int joined = 0; joined < ReinforcementsPerStep && GroundEnemyCount() < _options.GroundEnemies; ++joined) {
        // _spawned advances even when the spawn fails, so the next attempt moves on to the next
        // kind.
        const Enemy& kind = *_groundKinds[static_cast<std::size_t>(_spawned++) % _groundKinds.size()];
        if (EnemyBaseController* enemy = _pool->SpawnEnemy(kind.Template(), engine::Vector3(_road->StartPoint().Point))) {
            enemy->SetPath(*_road, nullptr, 0.0f);
        }
    }
    // At most one aircraft joins in a step, which spaces them out along the lane.
    if (AirEnemyCount() < _options.AirEnemies) {
        if (EnemyBaseController* plane = _pool->SpawnEnemy(_airKind->Template(), engine::Vector3(_lane->StartPoint().Point))) {
            plane->SetPath(*_lane, nullptr, 0.0f);
        }
    }
}

void TowerBattle::Step()
{
    // The frame lasts exactly one fixed step, so a call to Step means one fixed update.
    _engine.Tick(engine::Time::FixedStep);
}

void TowerBattle::Run(int steps)
{
    for (int step = 0; step < steps; ++step) {
        Step();
    }
}

int TowerBattle::GroundEnemyCount() const
{
    return static_cast<int>(_units->GetActiveEnemies().size());
}

int TowerBattle::AirEnemyCount() const
{
    return static_cast<int>(_units->GetActiveAirEnemies().size());
}

int TowerBattle::TowerCount() const
{
    return static_cast<int>(_units->GetActiveGroundTowers().size() + _units->GetActiveAirTowers().size());
}

int TowerBattle::ProjectileCount() const
{
    return _projectiles != nullptr ? _projectiles->GetSpawnedCount() : 0;
}

} // namespace gridhold::bench
