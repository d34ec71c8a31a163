/*
 * Moves a piercing bullet in a straight line and counts its hits, while the collision pass decides
 * what it touches and calls EnterCollision. Both ways a flight can end lead to FireAgain, which
 * may hand back this same instance, so Fire resets the velocity and the hit count.
 */
#include "BenchPiercer.h"

#include "BenchTower.h"

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/world/IUnitsPool.h"

#include <cmath>
#include <numbers>

namespace gridhold::bench {

void BenchPiercer::InitOnCreate()
{
    PenetrativeBulletController::InitOnCreate();
    SetBulletRadius(Radius);
}

void BenchPiercer::Fire(engine::Vector2 direction)
{
    _velocity = engine::Vector3(direction.Normalized() * Speed);
    _hits = 0;
}

void BenchPiercer::UpdateBullet()
{
    const engine::Vector3 position = CachedNode().GetPosition();
    // Stored before the move, since the collision pass measures from this point which of two
    // enemies was met first.
    SetPreviousPoint(position);
    const engine::Vector3 next = position + _velocity * GetTime().DeltaTime();
    CachedNode().SetPosition(next);
    if (next.XY().Length() > _arenaRadius) {
        FireAgain();
    }
}

// True tells the caller that the flight is over and no further hit belongs to it: the first two
// hits return false, the third fires again and returns true.
bool BenchPiercer::EnterCollision(EnemyBaseController& enemy)
{
    enemy.TakeDamage(Damage, DamageType::Firearm, false);
    if (++_hits < HitsPerFlight) {
        return false;
    }
    FireAgain();
    return true;
}

void BenchPiercer::FireAgain()
{
    engine::Random& random = GetEngine().GetRandom();
    BenchTower* tower = BenchTower::AnyGroundTower(Units(), random);
    IUnitsPool& pool = *_unitsPool;
    pool.DespawnPenetrativeBullet(*this);
    if (tower == nullptr) {
        return;
    }
    auto* next = static_cast<BenchPiercer*>(
        pool.SpawnPenetrativeBullet(CachedSceneObject().GetName(), tower->CachedNode().GetPosition()));
    if (next != nullptr) {
        const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
        next->Fire({std::cos(angle), std::sin(angle)});
    }
}

} // namespace gridhold::bench
