/*
 * Keeps the enemies in a tower's range and offers bullets a target from among them. The collision
 * calls and each enemy's Disabled event feed _tracked, UpdateTower takes its front as the target,
 * and PickTarget hands that to a bullet. _tracked and _disabledSubscriptions run in parallel, so
 * every change must touch the same index in both.
 */
#include "BenchTower.h"

#include "engine/core/Random.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/world/IUnitsRegistry.h"

#include <algorithm>

namespace gridhold::bench {
namespace {

// More than a tower ever holds in the benchmark's crowd, so tracking never reallocates.
constexpr std::size_t TrackedCapacity = 256;

template <typename T>
T* AnyOf(const std::vector<T*>& list, engine::Random& random)
{
    // Used directly as an index, so the upper bound of Range has to be exclusive.
    return list.empty() ? nullptr : list[static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size())))];
}

} // namespace

void BenchTower::InitOnCreate()
{
    TowerBaseController::InitOnCreate();
    _tracked.reserve(TrackedCapacity);
    _disabledSubscriptions.reserve(TrackedCapacity);
    SetRange(AttackRange);
}

void BenchTower::Respawn()
{
    _tracked.clear();
    _disabledSubscriptions.clear();
    _currentTarget = nullptr;
}

void BenchTower::Despawn()
{
    // Dropping the subscriptions here keeps a pooled tower from hearing about enemies it no longer
    // tracks.
    Respawn();
}

void BenchTower::EnterCollision(EnemyBaseController& enemy)
{
    _tracked.push_back(&enemy);
    _disabledSubscriptions.push_back(enemy.Disabled().Subscribe([this](ITarget& target) { Forget(target); }));
}

void BenchTower::ExitCollision(EnemyBaseController& enemy)
{
    Forget(enemy);
}

// Reached both on exit and on death, so an enemy that is already gone is simply ignored.
void BenchTower::Forget(const ITarget& enemy)
{
    const auto found = std::find_if(_tracked.begin(), _tracked.end(),
                                    [&enemy](const EnemyBaseController* tracked) { return tracked == &enemy; });
    if (found == _tracked.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(found - _tracked.begin());
    // Fills the gap with the last entry, which changes the order: removing A from A, B, C leaves
    // C, B, and C is the next target.
    _tracked[index] = _tracked.back();
    _tracked.pop_back();
    // Moving the last subscription over this one ends this one.
    if (index + 1 != _disabledSubscriptions.size()) {
        _disabledSubscriptions[index] = std::move(_disabledSubscriptions.back());
    }
    _disabledSubscriptions.pop_back();
}

void BenchTower::UpdateTower()
{
    _currentTarget = _tracked.empty() ? nullptr : _tracked.front();
}

// The current target may have died since the last UpdateTower, so a caller has to check that it is
// alive, as BenchBullet does.
EnemyBaseController* BenchTower::PickTarget(engine::Random& random) const
{
    if (_currentTarget != nullptr) {
        return _currentTarget;
    }
    return AnyOf(_target == EnemyType::Air ? Units().GetActiveAirEnemies() : Units().GetActiveEnemies(),
                 random);
}

BenchTower* BenchTower::AnyTower(const IUnitsRegistry& units, engine::Random& random)
{
    const auto& ground = units.GetActiveGroundTowers();
    const auto& air = units.GetActiveAirTowers();
    // One draw covers both lists, so each tower is equally likely: with 130 ground and 20 air
    // towers, 135 means air tower 5.
    const int index = random.Range(0, static_cast<int>(ground.size() + air.size()));
    const auto position = static_cast<std::size_t>(index);
    TowerBaseController* tower = position < ground.size() ? ground[position]
                                 : air.empty()            ? nullptr
                                                          : air[position - ground.size()];
    return static_cast<BenchTower*>(tower);
}

BenchTower* BenchTower::AnyGroundTower(const IUnitsRegistry& units, engine::Random& random)
{
    return static_cast<BenchTower*>(AnyOf(units.GetActiveGroundTowers(), random));
}

} // namespace gridhold::bench
