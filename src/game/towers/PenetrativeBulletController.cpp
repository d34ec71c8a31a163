/*
 * Flies a bullet through several enemies, or like a simple bullet in single target mode, which
 * SetTarget chooses for each shot. In the penetrating mode FlyThrough only moves the bullet;
 * damage comes from EnterCollision, which counts hits and despawns the bullet at the last one.
 * Entering a surviving enemy hides the bullet and ExitCollision shows it again. Because bullets
 * are pooled, Respawn and SetTarget together must clear what the previous flight left.
 */
#include "game/towers/PenetrativeBulletController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Node.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/world/IUnitsPool.h"
#include "game/world/LevelWorld.h"

#include <cmath>

namespace gridhold {

namespace {

// A target closer than this gives no direction to fly on in.
constexpr float SameSpot = 0.00001f;

} // namespace

void PenetrativeBulletController::InitOnCreate()
{
    BulletBaseController::InitOnCreate();
    const Rectangle map = World() != nullptr ? World()->Map().MapSize : Rectangle {};
    // The margin widens the map on all four sides: a map from x 0 to 20 lets the bullet fly
    // between -2 and 22.
    _mapXMin = map.x - MapMargin;
    _mapXMax = map.XMax() + MapMargin;
    _mapYMin = map.y - MapMargin;
    _mapYMax = map.YMax() + MapMargin;
}

void PenetrativeBulletController::Respawn()
{
    // A bullet despawned while hidden inside an enemy must not stay invisible on its next flight.
    if (_spriteRenderer != nullptr) {
        _spriteRenderer->SetVisible(true);
    }
    if (_trail != nullptr) {
        _trail->SetEmitting(true);
    }
}

void PenetrativeBulletController::SetTarget(ITarget& target, float damage, bool splashDamage, float splashDamageRange,
                                            int penetrationCount)
{
    BulletBaseController::SetTarget(target, damage, splashDamage, splashDamageRange, penetrationCount);
    // Only enemies can be penetrated, so any other kind of target switches the collision handlers
    // off for this shot.
    _singleTargetMode = dynamic_cast<EnemyBaseController*>(&target) == nullptr;
    if (penetrationCount <= 1) {
        engine::Log::Warning("Penetration count for PenetrationBulletController is <=1. It doesn't make sense. Use "
                             "SimpleBulletController instead! Switching bullet to single target mode.");
        _singleTargetMode = true;
    }
    _enemiesPenetrated = 0;
    _currentEnemyIsTrooper = false;
    _reachedTarget = false;
    const engine::Vector3 toTarget = _targetNode->GetPosition() - CachedNode().GetPosition();
    const float distance = toTarget.Length();
    // A velocity per second, not a step, since FlyThrough multiplies it by the delta time. An
    // offset of (3, 4) has length 5, so a speed of 10 gives (6, 8).
    _directionDeltaStep = distance <= SameSpot ? engine::Vector3 {} : toTarget * (_speed / distance);
}

void PenetrativeBulletController::UpdateBullet()
{
    _previousPosition = CachedNode().GetPosition();
    Fly(GetTime().DeltaTime());
}

void PenetrativeBulletController::Fly(float deltaTime)
{
    if (!_singleTargetMode) {
        FlyThrough(deltaTime);
        return;
    }
    if (_isTargetAlive) {
        if (_target->IsTargetAlive() && !_target->IsTargetTeleporting()) {
            HomeOnTarget(deltaTime);
            return;
        }
        // Once the target is lost, the same step goes on to the end point, so the bullet does not
        // pause for a frame.
        LoseTarget();
    }
    FlyToEndPoint(deltaTime);
}

void PenetrativeBulletController::FlyThrough(float deltaTime)
{
    if (_isTargetAlive && !_reachedTarget) {
        if (_target->IsTargetAlive() && !_target->IsTargetTeleporting()) {
            // Hits come from the registry's collision pass.
            MoveTowards(_targetNode->GetPosition(), deltaTime);
            return;
        }
        // Ends homing for the rest of the flight; from here the bullet keeps the velocity computed
        // when the shot was set up.
        _reachedTarget = true;
        LoseTarget();
    }
    const engine::Vector3 position = CachedNode().GetPosition() + _directionDeltaStep * deltaTime;
    CachedNode().SetPosition(position);
    if (IsOutsideMap(position)) {
        Despawn();
    }
}

bool PenetrativeBulletController::IsOutsideMap(engine::Vector3 position) const
{
    return position.x < _mapXMin || position.x > _mapXMax || position.y < _mapYMin || position.y > _mapYMax;
}

bool PenetrativeBulletController::EnterCollision(EnemyBaseController& enemy)
{
    if (_singleTargetMode) {
        return false;
    }
    // Checked before the teleport test, so touching a teleporting target still ends the homing
    // even though it takes no damage.
    if (&enemy == _target) {
        _reachedTarget = true;
    }
    if (enemy.IsTargetTeleporting()) {
        return false;
    }
    const bool shielded = enemy.CurrentShield() > 0.0f;
    if (shielded) {
        // A shield stops the bullet: this hit is its last.
        _enemiesPenetrated = _penetrationCount - 1;
    }
    enemy.TakeDamage(_damage, DamageType::Firearm, shielded);
    // With a count of 3, a shielded first hit has set 2 above, and this makes it 3, so the bullet
    // despawns below.
    ++_enemiesPenetrated;
    if (enemy.Category() == EnemyCategory::Trooper) {
        // Stays set until the next SetTarget, so one trooper silences the bursts for the rest of
        // the flight.
        _currentEnemyIsTrooper = true;
    }
    if (_enemiesPenetrated >= _penetrationCount) {
        Despawn();
        return true;
    }
    // An enemy killed by the hit leaves the bullet in sight, as there is no body left to hide in.
    if (enemy.IsTargetAlive()) {
        Hide();
    }
    return false;
}

void PenetrativeBulletController::ExitCollision(EnemyBaseController&)
{
    if (!_singleTargetMode) {
        Show();
    }
}

void PenetrativeBulletController::Hide()
{
    if (_spriteRenderer != nullptr) {
        _spriteRenderer->SetVisible(false);
    }
    if (!_currentEnemyIsTrooper) {
        EmitExplosion(static_cast<int>(std::floor(_damage)));
        if (_trail != nullptr) {
            _trail->SetEmitting(false);
        }
    }
}

void PenetrativeBulletController::Show()
{
    if (_spriteRenderer != nullptr) {
        _spriteRenderer->SetVisible(true);
    }
    if (!_currentEnemyIsTrooper) {
        EmitExplosion(static_cast<int>(std::floor(_damage)));
    }
    // Hide leaves the trail running after a trooper, so it is switched on only if it had stopped.
    if (_trail != nullptr && !_trail->IsEmitting()) {
        _trail->SetEmitting(true);
    }
}

void PenetrativeBulletController::ReturnToPool()
{
    if (_unitsPool != nullptr) {
        _unitsPool->DespawnPenetrativeBullet(*this);
    }
}

} // namespace gridhold
