/*
 * The flight and hit steps that the concrete projectiles combine in their own Fly. SetTarget
 * stores the shot, HomeOnTarget follows the target and keeps refreshing the end point, and after
 * LoseTarget the stored end point is what FlyToEndPoint steers to. Both paths finish in Despawn,
 * which gives the projectile back through ReturnToPool.
 */
#include "game/towers/BulletBaseController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/common/ITarget.h"
#include "game/shell/FXManager.h"

#include <cmath>

namespace gridhold {

BulletBaseController::BulletBaseController(const ProjectileConfig& config)
    : _speed(config.Speed),
      _bulletRadius(config.BulletRadius),
      _explosionEffectName(config.ExplosionEffectName),
      _useDamageAsCount(config.UseDamageAsCount),
      _explosionParticlesCount(config.ExplosionParticlesCount)
{
}

void BulletBaseController::InitOnCreate()
{
    GameplayObject::InitOnCreate();
    // The name is looked up once here; without an effects manager the id is 0, and EmitExplosion
    // tests for the manager again before using it.
    _bulletExplosionParticleEmitter = Effects() != nullptr ? Effects()->GetEmitterId(_explosionEffectName) : 0;
    _spriteRenderer = CachedSceneObject().GetComponent<engine::SpriteRenderer>();
    _trail = CachedSceneObject().GetComponent<engine::TrailRenderer>();
}

void BulletBaseController::UpdateBullet()
{
    Fly(GetTime().DeltaTime());
}

void BulletBaseController::SetTarget(ITarget& target, float damage, bool splashDamage, float splashDamageRange,
                                     int penetrationCount)
{
    _target = &target;
    _damage = damage;
    _splashDamage = splashDamage;
    _splashDamageRange = splashDamageRange;
    _penetrationCount = penetrationCount;
    // A pooled projectile may have lost its target on its last flight, so homing is switched on
    // again.
    _isTargetAlive = true;
    _targetNode = &target.GetNode();
    // Gives FlyToEndPoint a destination even if the target is lost before the first homing step.
    _endPoint = _targetNode->GetPosition();
}

// The explosion comes first, while the position and damage of this flight still stand. With the
// damage as the count, 2.5 gives 2 particles and 3.5 gives 4.
void BulletBaseController::Despawn()
{
    // Halves round to even, as the particle count always has.
    EmitExplosion(_useDamageAsCount ? static_cast<int>(std::nearbyint(_damage)) : _explosionParticlesCount);
    _target = nullptr;
    _targetNode = nullptr;
    // Keeps the points of this flight out of the trail of the next one.
    if (_trail != nullptr) {
        _trail->Clear();
    }
    ReturnToPool();
}

bool BulletBaseController::HomeOnTarget(float deltaTime)
{
    const engine::Vector3 targetPosition = _targetNode->GetPosition();
    MoveTowards(targetPosition, deltaTime);
    _endPoint = targetPosition;
    // Measured after the move and against the target's collider radius, not the bullet's own.
    if (engine::Vector3::Distance(CachedNode().GetPosition(), targetPosition) <= _target->GetColliderRaduis()) {
        // The damage must be dealt before Despawn, which clears `_target`.
        _target->TakeDamage(_damage, DamageType::Firearm, false);
        Despawn();
        return true;
    }
    return false;
}

bool BulletBaseController::FlyToEndPoint(float deltaTime)
{
    MoveTowards(_endPoint, deltaTime);
    if (engine::Vector3::Distance(CachedNode().GetPosition(), _endPoint) <= _bulletRadius) {
        Despawn();
        return true;
    }
    return false;
}

void BulletBaseController::LoseTarget()
{
    _isTargetAlive = false;
    engine::Log::Info("Enemy is dead. Move to end point.");
}

void BulletBaseController::MoveTowards(engine::Vector3 point, float deltaTime)
{
    const engine::Vector3 position = CachedNode().GetPosition();
    const engine::Vector3 toPoint = point - position;
    const float distance = toPoint.Length();
    const float step = _speed * deltaTime;
    // Lands on the point when the step would reach or pass it, and never divides by a zero
    // distance. At speed 10 and 0.02 seconds the step is 0.2: from 0.5 away it covers 0.4 of the
    // way, from 0.1 away it arrives.
    CachedNode().SetPosition(distance <= step || distance <= 0.0f ? point : position + toPoint * (step / distance));
}

void BulletBaseController::EmitExplosion(int count) const
{
    if (FXManager* effects = Effects()) {
        effects->EmitCount(_bulletExplosionParticleEmitter, CachedNode().GetPosition(), count);
    }
}

} // namespace gridhold
