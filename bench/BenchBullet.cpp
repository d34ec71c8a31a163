/*
 * Moves a bullet towards its target on each update and, once it hits or the target is gone, sends
 * it out again through the pool. Fire has to follow every spawn, because a reused instance still
 * holds its former target.
 */
#include "BenchBullet.h"

#include "BenchTower.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/world/IUnitsPool.h"

namespace gridhold::bench {

void BenchBullet::UpdateBullet()
{
    if (_target == nullptr || !_target->IsTargetAlive()) {
        FireAgain();
        return;
    }
    const engine::Vector3 position = CachedNode().GetPosition();
    const engine::Vector3 aim = _target->GetNode().GetPosition();
    const float distance = engine::Vector3::Distance(position, aim);
    const float step = Speed * GetTime().DeltaTime();
    // Landing on the aim when it is within one step avoids overshooting and also a division by
    // zero distance.
    CachedNode().SetPosition(distance <= step ? aim : position + (aim - position) * (step / distance));
    // Compares what is left after the move: from 0.5 away with a step of 0.16, a collider radius
    // of 0.34 or more is hit.
    if (distance - step <= _target->GetColliderRaduis()) {
        _target->TakeDamage(Damage, DamageType::Firearm, false);
        FireAgain();
    }
}

void BenchBullet::FireAgain()
{
    engine::Random& random = GetEngine().GetRandom();
    BenchTower* tower = BenchTower::AnyTower(Units(), random);
    IUnitsPool& pool = *_unitsPool;
    // Given back before the next spawn, so that a pool without spares has one to hand out.
    pool.DespawnSimpleBullet(*this);
    if (tower == nullptr) {
        return;
    }
    // Usually this very instance again: the pool hands out the one it got back last.
    auto* next = static_cast<BenchBullet*>(pool.SpawnSimpleBullet(CachedSceneObject().GetName(),
                                                                   tower->CachedNode().GetPosition()));
    if (next != nullptr) {
        next->Fire(tower->PickTarget(random));
    }
}

} // namespace gridhold::bench
