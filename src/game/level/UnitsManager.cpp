#include "game/level/UnitsManager.h"

#include "engine/scene/Node.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/BoosterBaseController.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/towers/IndexedReachPasses.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/RocketController.h"
#include "game/towers/SimpleBulletController.h"
#include "game/towers/TowerBaseController.h"
#include "game/world/LevelWorld.h"

#include <algorithm>

namespace gridhold {
namespace {

constexpr std::size_t AbilitiesCapacity = 5;
constexpr std::size_t BoostersCapacity = 5;
constexpr std::size_t BulletsCapacity = 100;
constexpr std::size_t PenetrativeBulletsCapacity = 20;

// Negative requests become 0. Cast directly, -1 would turn into a huge size and the reserve in
// Init would throw.
std::size_t Capacity(int requested)
{
    return static_cast<std::size_t>(std::max(requested, 0));
}

// Index of the entry, or the list's size when it is not there.
template <typename T>
std::size_t IndexOf(const std::vector<T*>& list, const T* item)
{
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), item) - list.begin());
}

template <typename T>
bool Remove(std::vector<T*>& list, const T* item)
{
    const std::size_t index = IndexOf(list, item);
    if (index == list.size()) {
        return false;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return true;
}

// Walks from the last entry down with the count taken once, so a unit that removes itself during
// its own update neither skips nor repeats another.
template <typename T, typename Update>
void UpdateLastToFirst(std::vector<T*>& list, Update update)
{
    for (std::size_t i = list.size(); i-- > 0;) {
        // One update can remove several units and leave the index past the end. With 5 entries, if
        // entry 4 takes itself and two others out, indexes 3 and 2 are passed over and the walk
        // goes on at 1.
        if (i < list.size()) {
            update(*list[i]);
        }
    }
}

// An enemy list is in join order, so the enemy's place is found by its join number; a walk is
// left for an enemy the list does not hold.
std::size_t IndexOfEnemy(const UnitsManager::Enemies& list, const EnemyBaseController& enemy)
{
    const auto found = std::lower_bound(list.begin(), list.end(), enemy.RegistryJoin(),
                                        [](const EnemyBaseController* listed, std::uint64_t join) { return listed->RegistryJoin() < join; });
    if (found != list.end() && *found == &enemy) {
        return static_cast<std::size_t>(found - list.begin());
    }
    return IndexOf(list, &enemy);
}

bool IsSurface(const EnemyBaseController& enemy)
{
    // A type other than Air counts as surface, so a new enemy type lands there by default.
    return enemy.Type() != EnemyType::Air;
}

ReachPasses::Layer LayerOf(const EnemyBaseController& enemy)
{
    return IsSurface(enemy) ? ReachPasses::Layer::Surface : ReachPasses::Layer::Air;
}

} // namespace

UnitsManager::UnitsManager() : _reachPasses(std::make_unique<IndexedReachPasses>()) {}

UnitsManager::~UnitsManager() = default;

void UnitsManager::InitOnCreate()
{
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Register(static_cast<IUnitsRegistry&>(*this));
    }
}

void UnitsManager::OnDestroy()
{
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Unregister(static_cast<const IUnitsRegistry&>(*this));
    }
}

// The capacities are a reservation and not a limit: a list that outgrows its share reallocates.
void UnitsManager::Init(int unitCapacity, int enemyCapacity)
{
    const auto fresh = [](auto& list, std::size_t capacity) {
        list.clear();
        list.reserve(capacity);
    };
    fresh(_towers, Capacity(unitCapacity));
    fresh(_enemies, Capacity(enemyCapacity));
    fresh(_airTowers, Capacity(unitCapacity));
    fresh(_airEnemies, Capacity(enemyCapacity));
    fresh(_effectorTowers, Capacity(unitCapacity));
    fresh(_abilities, AbilitiesCapacity);
    fresh(_boosters, BoostersCapacity);
    fresh(_bullets, BulletsCapacity);
    fresh(_penetrativeBullets, PenetrativeBulletsCapacity);
}

// Looks through the surface enemies only, so flying ones are not found. The reach is inclusive and
// measured in the XY plane, and among equal distances the earlier entry wins. With delta 3 and
// enemies at 4, 2.5 and 2, the third is returned; with none in reach the result is null.
EnemyBaseController* UnitsManager::FindNearestEnemyWithDelta(engine::Vector2 position, float delta) const
{
    EnemyBaseController* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (EnemyBaseController* enemy : _enemies) {
        // A teleporting enemy has already left play for whoever aims at it.
        if (enemy->IsTargetTeleporting()) {
            continue;
        }
        const float distance = engine::Vector2::Distance(position, enemy->CachedNode().GetPosition().XY());
        if (distance <= delta && (nearest == nullptr || distance < nearestDistance)) {
            nearest = enemy;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// AddTower and RemoveTower both ask this for the list, so a tower's type and target must not
// change while it is registered, or the removal searches the wrong list.
UnitsManager::Towers& UnitsManager::TowerListFor(const TowerBaseController& tower)
{
    if (tower.GetTowerType() == TowerType::Passive) {
        return _effectorTowers;
    }
    return tower.TargetEnemyType() == EnemyType::Air ? _airTowers : _towers;
}

void UnitsManager::AddTower(TowerBaseController& tower)
{
    Towers& list = TowerListFor(tower);
    list.push_back(&tower);
    if (&list != &_effectorTowers) {
        // Effect towers never meet enemies, so only active towers track them.
        _reachPasses->TowerJoined(&list == &_airTowers ? ReachPasses::Layer::Air : ReachPasses::Layer::Surface, tower);
    }
}

void UnitsManager::RemoveTower(TowerBaseController& tower)
{
    Remove(TowerListFor(tower), &tower);
}

void UnitsManager::AddEnemy(EnemyBaseController& enemy)
{
    enemy.SetRegistryJoin(_nextEnemyJoin++);
    (IsSurface(enemy) ? _enemies : _airEnemies).push_back(&enemy);
    _reachPasses->EnemyJoined(LayerOf(enemy), enemy);
}

void UnitsManager::RemoveEnemy(EnemyBaseController& enemy)
{
    Enemies& list = IsSurface(enemy) ? _enemies : _airEnemies;
    const std::size_t index = IndexOfEnemy(list, enemy);
    if (index == list.size()) {
        return;
    }
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    _reachPasses->EnemyLeft(LayerOf(enemy), index);
}

void UnitsManager::AddBullet(SimpleBulletController& bullet)
{
    _bullets.push_back(&bullet);
}

void UnitsManager::RemoveBullet(SimpleBulletController& bullet)
{
    RemoveBulletEntry(bullet);
}

void UnitsManager::AddRocket(RocketController& rocket)
{
    _bullets.push_back(&rocket);
}

void UnitsManager::RemoveRocket(RocketController& rocket)
{
    RemoveBulletEntry(rocket);
}

// Simple bullets and rockets share one list of base pointers. Taking the base type here lets
// Remove deduce a single element type for both.
void UnitsManager::RemoveBulletEntry(BulletBaseController& bullet)
{
    Remove(_bullets, &bullet);
}

void UnitsManager::AddBullet(PenetrativeBulletController& bullet)
{
    _penetrativeBullets.push_back(&bullet);
    _reachPasses->BulletReset(bullet);
}

void UnitsManager::RemoveBullet(PenetrativeBulletController& bullet)
{
    if (Remove(_penetrativeBullets, &bullet)) {
        // A reused bullet starts clean.
        _reachPasses->BulletReset(bullet);
    }
}

void UnitsManager::AddAbility(AbilityBaseController& ability)
{
    _abilities.push_back(&ability);
}

void UnitsManager::RemoveAbility(AbilityBaseController& ability)
{
    Remove(_abilities, &ability);
}

void UnitsManager::AddBooster(BoosterBaseController& booster)
{
    _boosters.push_back(&booster);
}

void UnitsManager::RemoveBooster(BoosterBaseController& booster)
{
    Remove(_boosters, &booster);
}

// Units update before the passes run, so the passes work on the positions and lists this step has
// left behind. Enemies go ahead of towers, and towers ahead of bullets.
void UnitsManager::Process()
{
    UpdateLastToFirst(_enemies, [](EnemyBaseController& enemy) { enemy.UpdateEnemy(); });
    UpdateLastToFirst(_airEnemies, [](EnemyBaseController& enemy) { enemy.UpdateEnemy(); });
    UpdateLastToFirst(_towers, [](TowerBaseController& tower) { tower.UpdateTower(); });
    UpdateLastToFirst(_airTowers, [](TowerBaseController& tower) { tower.UpdateTower(); });
    UpdateLastToFirst(_effectorTowers, [](TowerBaseController& tower) { tower.UpdateTower(); });
    UpdateLastToFirst(_bullets, [](BulletBaseController& bullet) { bullet.UpdateBullet(); });
    UpdateLastToFirst(_penetrativeBullets, [](PenetrativeBulletController& bullet) { bullet.UpdateBullet(); });
    // Abilities and boosters run first to last and see the list as it changes.
    for (std::size_t i = 0; i < _abilities.size(); ++i) {
        // The size is read again on each turn, so an ability added during the loop still gets its
        // update in this step.
        _abilities[i]->UpdateAbility();
    }
    for (std::size_t i = 0; i < _boosters.size(); ++i) {
        _boosters[i]->UpdateBooster();
    }
    _reachPasses->Run({.SurfaceTowers = _towers,
                       .SurfaceEnemies = _enemies,
                       .AirTowers = _airTowers,
                       .AirEnemies = _airEnemies,
                       .PiercingBullets = _penetrativeBullets});
}

} // namespace gridhold
