#include "BenchArena.h"

#include "BenchBullet.h"
#include "BenchEnemy.h"
#include "BenchPiercer.h"
#include "BenchTower.h"
#include "FixedStepDriver.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/level/UnitsPoolPlan.h"
#include "game/world/CampaignGameContext.h"

#include <cmath>
#include <numbers>

namespace gridhold::bench {
namespace {

constexpr const char* GroundTowerTemplate = "BenchGroundTower";
constexpr const char* AirTowerTemplate = "BenchAirTower";
constexpr const char* SurfaceEnemyTemplate = "BenchTank";
constexpr const char* AirEnemyTemplate = "BenchPlane";
constexpr const char* BulletTemplate = "BenchBullet";
constexpr const char* PiercerTemplate = "BenchPiercer";
// Room for the enemies that are dying or waiting to join next to the live ones.
constexpr int EnemyPoolMargin = 300;
// Close enough for 150 towers to fit inside the arena.
constexpr float TowerSpacing = 2.7f;

} // namespace

BenchArena::BenchArena() : _world(_app, std::make_shared<CampaignGameContext>(nullptr)), _engine(1)
{
    _engine.SetWorld(&_world);
    RegisterTemplates();
    _engine.GetScenes().RegisterBuilder("Arena", [](engine::Scene&) {});
    engine::Scene& scene = *_engine.GetScenes().LoadScene("Arena");
    engine::SceneObject& gameplay = scene.CreateObject("Gameplay");
    _units = &gameplay.AddComponent<UnitsManager>();
    _pool = &gameplay.AddComponent<UnitsPool>(_templates);
    gameplay.AddComponent<FixedStepDriver>(*_units);

    _units->Init(GroundTowers, SurfaceEnemies);
    UnitsPoolPlan plan;
    plan.Towers = {{GroundTowerTemplate, GroundTowers}, {AirTowerTemplate, AirTowers}};
    plan.Bullets = {{BulletTemplate, Bullets}, {PiercerTemplate, PiercingBullets}};
    plan.Enemies = {{SurfaceEnemyTemplate, SurfaceEnemies + EnemyPoolMargin}, {AirEnemyTemplate, AirEnemies + EnemyPoolMargin}};
    _pool->Init(*_units, plan);
    _bulletPool = engine::ObjectPool::Find(_engine, "Bullets");
    Populate();
}

void BenchArena::RegisterTemplates()
{
    _templates.Add(GroundTowerTemplate, [](engine::SceneObject& root) { root.AddComponent<BenchTower>(); });
    _templates.Add(AirTowerTemplate, [](engine::SceneObject& root) {
        root.AddComponent<BenchTower>().SetTargetEnemyType(EnemyType::Air);
    });
    _templates.Add(SurfaceEnemyTemplate, [](engine::SceneObject& root) { root.AddComponent<BenchEnemy>(); });
    _templates.Add(AirEnemyTemplate, [](engine::SceneObject& root) {
        root.AddComponent<BenchEnemy>().SetType(EnemyType::Air);
    });
    _templates.Add(BulletTemplate, [](engine::SceneObject& root) { root.AddComponent<BenchBullet>(); });
    _templates.Add(PiercerTemplate, [](engine::SceneObject& root) { root.AddComponent<BenchPiercer>(); });
}

void BenchArena::Populate()
{
    UnitsPool& pool = *_pool;
    engine::Random& random = _engine.GetRandom();
    for (int i = 0; i < SurfaceEnemies; ++i) {
        pool.SpawnEnemy(SurfaceEnemyTemplate, RandomPoint(random));
    }
    for (int i = 0; i < AirEnemies; ++i) {
        pool.SpawnEnemy(AirEnemyTemplate, RandomPoint(random));
    }
    // Towers on a square grid over the arena, every seventh one shooting at aircraft.
    int built = 0;
    const int perRow = static_cast<int>(2.0f * (Radius - 1.0f) / TowerSpacing) + 1;
    for (int cell = 0; cell < perRow * perRow && built < GroundTowers + AirTowers; ++cell) {
        const engine::Vector3 place {-(Radius - 1.0f) + TowerSpacing * static_cast<float>(cell % perRow),
                                     -(Radius - 1.0f) + TowerSpacing * static_cast<float>(cell / perRow), 0.0f};
        if (place.XY().Length() > Radius - 1.0f) {
            continue;
        }
        const bool air = built % 7 == 6 && built / 7 < AirTowers;
        pool.SpawnTower(air ? AirTowerTemplate : GroundTowerTemplate, place);
        ++built;
    }
    const auto& towers = _units->GetActiveGroundTowers();
    for (int i = 0; i < Bullets; ++i) {
        BenchTower* tower = BenchTower::AnyTower(*_units, random);
        auto* bullet = static_cast<BenchBullet*>(pool.SpawnSimpleBullet(BulletTemplate, tower->CachedNode().GetPosition()));
        bullet->Fire(tower->PickTarget(random));
    }
    for (int i = 0; i < PiercingBullets; ++i) {
        const TowerBaseController& tower = *towers[static_cast<std::size_t>(i) % towers.size()];
        auto* piercer = static_cast<BenchPiercer*>(pool.SpawnPenetrativeBullet(PiercerTemplate, tower.CachedNode().GetPosition()));
        const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        piercer->Fire({std::cos(angle), std::sin(angle)});
    }
}

void BenchArena::Step()
{
    _engine.Tick(engine::Time::FixedStep);
}

void BenchArena::Run(int steps)
{
    for (int i = 0; i < steps; ++i) {
        Step();
    }
}

engine::Vector3 BenchArena::RandomPoint(engine::Random& random)
{
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Uniform over the disc's area.
    const float distance = (Radius - 1.0f) * std::sqrt(random.Range(0.01f, 1.0f));
    return {distance * std::cos(angle), distance * std::sin(angle), 0.0f};
}

int BenchArena::SurfaceEnemyCount() const
{
    return static_cast<int>(_units->GetActiveEnemies().size());
}

int BenchArena::AirEnemyCount() const
{
    return static_cast<int>(_units->GetActiveAirEnemies().size());
}

int BenchArena::TowerCount() const
{
    return static_cast<int>(_units->GetActiveGroundTowers().size() + _units->GetActiveAirTowers().size());
}

int BenchArena::BulletCount() const
{
    return _bulletPool->GetSpawnedCount();
}

} // namespace gridhold::bench
