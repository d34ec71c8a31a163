/*
 * Builds a battle of a chosen size from the game's units registry and pools, then plays it one
 * step per frame. The constructor registers the templates, plans the pools and lets Populate fill
 * the arena; after that the units keep the battle going themselves, as spent bullets and dead
 * enemies ask the pool for their successors. The planned pools and the spawning loops take their
 * shares from the same small helpers, so a changed share has to change there to keep both in
 * agreement.
 */
#include "BenchArena.h"

#include "BenchBullet.h"
#include "BenchEnemy.h"
#include "BenchPiercer.h"
#include "BenchTower.h"
#include "FixedStepDriver.h"
#include "PlainReachPasses.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/pool/ObjectPool.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/level/UnitsPoolPlan.h"
#include "game/world/CampaignGameContext.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace gridhold::bench {
namespace {

constexpr const char* GroundTowerTemplate = "BenchGroundTower";
constexpr const char* AirTowerTemplate = "BenchAirTower";
constexpr const char* SurfaceEnemyTemplate = "BenchTank";
constexpr const char* AirEnemyTemplate = "BenchPlane";
constexpr const char* BulletTemplate = "BenchBullet";
constexpr const char* PiercerTemplate = "BenchPiercer";
// The arena of 2,000 enemies.
constexpr float BaseRadius = 20.0f;
constexpr int BaseEnemies = 2000;
// Takes over below 180 enemies: 100 of them would give 20 * sqrt(0.05), about 4.5, and get 6
// instead.
constexpr float SmallestRadius = 6.0f;
// Of the grid spacing that would cover the arena's area with exactly the towers asked for, so
// that they all fit inside the circle.
constexpr float TowerSpacingShare = 0.9f;

int AirEnemies(const BenchArena::Size& size)
{
    return size.Enemies / 10;
}

int AirTowers(const BenchArena::Size& size)
{
    // Multiplies before dividing, as 2 / 15 alone is 0 in integers: 150 towers give 20 and 20
    // towers give 2.
    return size.Towers * 2 / 15;
}

int PiercingBullets(const BenchArena::Size& size)
{
    return size.Bullets / 10;
}

// Room for the enemies that are dying or waiting to join next to the live ones.
int EnemyPoolMargin(int enemies)
{
    // A fifth serves large crowds and the floor small ones: 2,000 surface enemies get 400 spare,
    // their 200 aircraft 300 rather than 40.
    return std::max(300, enemies / 5);
}

} // namespace

// Area grows with the square of the radius, hence the square root: 500 enemies give 20 *
// sqrt(0.25) = 10.
BenchArena::BenchArena(Size size, bool plainPasses)
    : _size(size),
      _radius(std::max(SmallestRadius, BaseRadius * std::sqrt(static_cast<float>(size.Enemies) / BaseEnemies))),
      _world(_app, std::make_shared<CampaignGameContext>(nullptr)), _engine(1)
{
    _engine.SetWorld(&_world);
    RegisterTemplates();
    _engine.GetScenes().RegisterBuilder("Arena", [](engine::Scene&) {});
    engine::Scene& scene = *_engine.GetScenes().LoadScene("Arena");
    engine::SceneObject& gameplay = scene.CreateObject("Gameplay");
    _units = &gameplay.AddComponent<UnitsManager>();
    _pool = &gameplay.AddComponent<UnitsPool>(_templates);
    gameplay.AddComponent<FixedStepDriver>(*_units);
    if (plainPasses) {
        // The plain passes learn of units only from their joined calls, so they must be in place
        // before Populate spawns the first one.
        _units->UseReachPasses(std::make_unique<PlainReachPasses>());
    }

    const int groundTowers = size.Towers - AirTowers(size);
    _units->Init(groundTowers, size.Enemies);
    UnitsPoolPlan plan;
    plan.Towers = {{GroundTowerTemplate, groundTowers}, {AirTowerTemplate, AirTowers(size)}};
    // Bullets get no margin, unlike enemies: a bullet goes back to the pool before it asks for the
    // next one.
    plan.Bullets = {{BulletTemplate, size.Bullets - PiercingBullets(size)}, {PiercerTemplate, PiercingBullets(size)}};
    plan.Enemies = {{SurfaceEnemyTemplate, size.Enemies + EnemyPoolMargin(size.Enemies)},
                    {AirEnemyTemplate, AirEnemies(size) + EnemyPoolMargin(AirEnemies(size))}};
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
    // A local copy, so that the templates hold the number itself and not a pointer to the arena.
    const float radius = _radius;
    _templates.Add(SurfaceEnemyTemplate, [radius](engine::SceneObject& root) {
        root.AddComponent<BenchEnemy>().SetArenaRadius(radius);
    });
    _templates.Add(AirEnemyTemplate, [radius](engine::SceneObject& root) {
        BenchEnemy& enemy = root.AddComponent<BenchEnemy>();
        enemy.SetType(EnemyType::Air);
        enemy.SetArenaRadius(radius);
    });
    _templates.Add(BulletTemplate, [](engine::SceneObject& root) { root.AddComponent<BenchBullet>(); });
    _templates.Add(PiercerTemplate, [radius](engine::SceneObject& root) {
        root.AddComponent<BenchPiercer>().SetArenaRadius(radius);
    });
}

// Towers come before bullets because a bullet starts at a tower's position, and enemies come first
// of all so that there is something to aim at.
void BenchArena::Populate()
{
    UnitsPool& pool = *_pool;
    engine::Random& random = _engine.GetRandom();
    for (int i = 0; i < _size.Enemies; ++i) {
        pool.SpawnEnemy(SurfaceEnemyTemplate, RandomPoint(random, _radius));
    }
    for (int i = 0; i < AirEnemies(_size); ++i) {
        pool.SpawnEnemy(AirEnemyTemplate, RandomPoint(random, _radius));
    }
    // Towers on a square grid over the arena, every seventh one shooting at aircraft.
    const float reach = _radius - 1.0f;
    // A disc of radius reach holds about pi * reach² / spacing² grid points, and this solves that
    // for the spacing. With 150 towers and a reach of 19 it gives about 2.47, so 16 cells per row.
    // At least one tower is assumed, which keeps the divisor above zero.
    const float spacing = TowerSpacingShare * reach * std::sqrt(std::numbers::pi_v<float> / static_cast<float>(std::max(_size.Towers, 1)));
    const int perRow = static_cast<int>(2.0f * reach / spacing) + 1;
    int built = 0;
    for (int cell = 0; cell < perRow * perRow && built < _size.Towers; ++cell) {
        const engine::Vector3 place {-reach + spacing * static_cast<float>(cell % perRow),
                                     -reach + spacing * static_cast<float>(cell / perRow), 0.0f};
        // The grid is square, so its corners lie outside the circle; a skipped cell does not count
        // as built.
        if (place.XY().Length() > reach) {
            continue;
        }
        // Stops at the number of air towers planned for the pool: with 150 towers, indices 6, 13
        // up to 139 are air, and 146, the twenty-first candidate, becomes a ground tower.
        const bool air = built % 7 == 6 && built / 7 < AirTowers(_size);
        pool.SpawnTower(air ? AirTowerTemplate : GroundTowerTemplate, place);
        ++built;
    }
    const auto& towers = _units->GetActiveGroundTowers();
    for (int i = 0; i < _size.Bullets - PiercingBullets(_size); ++i) {
        BenchTower* tower = BenchTower::AnyTower(*_units, random);
        auto* bullet = static_cast<BenchBullet*>(pool.SpawnSimpleBullet(BulletTemplate, tower->CachedNode().GetPosition()));
        // The target may be null here; the bullet then fires itself again on its next update.
        bullet->Fire(tower->PickTarget(random));
    }
    for (int i = 0; i < PiercingBullets(_size); ++i) {
        // Deals the piercing bullets out to the ground towers in turn, starting over when there
        // are more bullets than towers.
        const TowerBaseController& tower = *towers[static_cast<std::size_t>(i) % towers.size()];
        auto* piercer = static_cast<BenchPiercer*>(pool.SpawnPenetrativeBullet(PiercerTemplate, tower.CachedNode().GetPosition()));
        const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        piercer->Fire({std::cos(angle), std::sin(angle)});
    }
}

void BenchArena::Step()
{
    // Handing over exactly the fixed step's length as the frame time is what keeps one frame equal
    // to one step.
    _engine.Tick(engine::Time::FixedStep);
}

void BenchArena::Run(int steps)
{
    for (int i = 0; i < steps; ++i) {
        Step();
    }
}

engine::Vector3 BenchArena::RandomPoint(engine::Random& random, float radius)
{
    // The square root offsets that outer rings hold more area, and the lower bound of 0.01 becomes
    // a tenth of the distance: radius 20 gives points 1.9 to 19 from the centre.
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // Uniform over the disc's area.
    const float distance = (radius - 1.0f) * std::sqrt(random.Range(0.01f, 1.0f));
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
