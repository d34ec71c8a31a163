/*
 * Turns a turret and fires projectiles at one target at a time. Enemies entering, leaving or
 * dropping out update the tracked list and two pointers: the strategy's own choice, and the target
 * really shot at, which falls back to that choice when an order ends. Each update adds to the time
 * since the last shot, turns the turret, and fires once a period has passed and the aim is close
 * enough.
 */
#include "game/towers/GunTowerController.h"

#include "engine/core/Time.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/map/MapObject.h"
#include "game/towers/Heading.h"
#include "game/units/RuntimeDamageModifierSettings.h"

#include <cmath>

namespace gridhold {

// The strategy keeps a pointer to the tracked list, so `_enemies` has to stay declared before it.
GunTowerController::GunTowerController(const GunTowerUnit& towerUnit, std::vector<GunTowerLevelController*> levels,
                                       RangeEffectorIndicator* rangeEffectorIndicator)
    : BoostedTowerController(towerUnit, std::move(levels), rangeEffectorIndicator),
      _enemies([this](EnemyBaseController& enemy) { OnEnemyDied(enemy); }),
      _firstEnemyAimStrategy(_enemies.List())
{
}

void GunTowerController::CreateParts()
{
    _enemies.Reserve(TrackedEnemiesCapacity());
}

void GunTowerController::ApplyTowerSpecs()
{
    const GunsTowerLevelSpecs& specs = CurrentSpecs();
    _health = specs.Health;
    _damage = specs.Damage;
    _customDamageSetings = specs.CustomDamageSettings;
    _damageModifierSettings = &specs.DamageModifierSettings;
    // The rate is in shots per minute: 120 gives 2 per second, a period of 0.5 seconds.
    _shotPeriod = 1.0f / (specs.Firerate / 60.0f);
    ApplyRange();
    _splashDamage = specs.SplashDamage;
    _splashDamageRange = specs.SplashDamageRange;
    _penetrationCount = specs.PenetrationCount;
}

void GunTowerController::EnterCollision(EnemyBaseController& enemy)
{
    if (enemy.IsTargetTeleporting()) {
        return;
    }
    _enemies.Add(enemy);
    if (_targetEnemy == nullptr) {
        _targetEnemy = _firstEnemyAimStrategy.GetTarget();
    }
    if (_target == nullptr) {
        _target = _targetEnemy;
    }
    // A forced enemy takes over on entering range, even from a target already being shot at.
    if (_forcedEnemy.Is(enemy)) {
        _target = &enemy;
    }
}

void GunTowerController::ExitCollision(EnemyBaseController& enemy)
{
    if (enemy.IsTargetTeleporting()) {
        return;
    }
    // The list shrinks before the strategy is asked again, otherwise it could pick the enemy that
    // is leaving.
    _enemies.Remove(enemy);
    if (&enemy == _targetEnemy) {
        _targetEnemy = _firstEnemyAimStrategy.GetTarget();
    }
    // The forced enemy stays forced: it is taken again if it comes back into range.
    if (&enemy == _target) {
        _target = _targetEnemy;
    }
}

// The same handover as on leaving range, but with no teleport check, so a teleporting enemy is
// dropped here too.
void GunTowerController::OnEnemyDied(EnemyBaseController& enemy)
{
    _enemies.Remove(enemy);
    if (&enemy == _targetEnemy) {
        _targetEnemy = _firstEnemyAimStrategy.GetTarget();
    }
    if (&enemy == _target) {
        _target = _targetEnemy;
    }
}

void GunTowerController::SetObjectToKill(ITarget* targetToKill)
{
    // Ends the previous order first, so a null argument simply cancels it.
    ResetObjectToKill();
    if (targetToKill == nullptr) {
        return;
    }
    if (auto* mapObject = dynamic_cast<MapObject*>(targetToKill)) {
        // A map object out of range is ignored and not remembered, unlike an enemy, which
        // EnterCollision takes up later.
        if (IsInRange(*mapObject)) {
            _target = mapObject;
            _targetObjectDisabled = mapObject->Disabled().Subscribe([this](ITarget&) { TargetObjectDisabled(); });
        }
    } else if (auto* enemy = dynamic_cast<EnemyBaseController*>(targetToKill)) {
        _forcedEnemy.Set(*enemy);
        // The enemy must be in the list as well, because the handlers that remove it from there
        // also take it off the target.
        if (IsInRange(*enemy) && _enemies.Contains(*enemy)) {
            _target = enemy;
        }
    }
}

void GunTowerController::ResetObjectToKill()
{
    _targetObjectDisabled.Reset();
    _forcedEnemy.Clear();
    _target = _targetEnemy;
}

void GunTowerController::TargetObjectDisabled()
{
    _targetObjectDisabled.Reset();
    _target = _targetEnemy;
}

// Zeroing `_lastShot` makes the gun wait a full period before its next shot.
void GunTowerController::ClearTargets()
{
    _enemies.Clear();
    _targetEnemy = nullptr;
    _target = nullptr;
    _forcedEnemy.Clear();
    _targetObjectDisabled.Reset();
    _isAiming = false;
    _lastShot = 0.0f;
}

void GunTowerController::Despawn()
{
    ClearTargets();
}

void GunTowerController::UpdateTower()
{
    const float deltaTime = GetTime().DeltaTime();
    _lastShot += deltaTime;
    if (_target == nullptr) {
        // An idle gun fires as soon as it has a target and points at it.
        if (_lastShot >= _shotPeriod) {
            _lastShot = _shotPeriod;
        }
        return;
    }
    _isAiming = !TurnTowardsTarget(deltaTime);
    if (_lastShot < _shotPeriod) {
        return;
    }
    // A due shot is held at exactly one period while the turret turns, so no backlog builds up.
    if (_isAiming) {
        _lastShot = _shotPeriod;
        return;
    }
    Fire();
}

bool GunTowerController::TurnTowardsTarget(float deltaTime)
{
    const engine::Vector3 toTarget = _target->GetNode().GetPosition() - CachedNode().GetPosition();
    const float wanted = Heading::Towards(toTarget.XY());
    // A step of 0.02 seconds allows at most 7.2 degrees of turn.
    const float heading = Heading::MoveTowards(_towerBody->GetRotation(), wanted, Heading::TurnSpeed * deltaTime);
    _towerBody->SetRotation(heading);
    return Heading::Difference(heading, wanted) <= AimTolerance;
}

// One call makes one shot however many periods passed: 1.25 seconds at a period of 0.5 leaves
// 0.25, which becomes the projectile's initial time.
void GunTowerController::Fire()
{
    // What is left after the due shots is the time since this shot became due.
    _lastShot -= _shotPeriod * std::floor(_lastShot / _shotPeriod);
    // Damage adjusted to the target loses its fraction; plain damage is passed on as it is.
    const float damage = _customDamageSetings ? std::trunc(_damageModifierSettings->GetDamage(_target, _damage)) : _damage;
    _currentLevel->Shot(damage, _splashDamage, _splashDamageRange, _penetrationCount, *_target, _towerBody->GetRotation(),
                        _lastShot);
}

} // namespace gridhold
