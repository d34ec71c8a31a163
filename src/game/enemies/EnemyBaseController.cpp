/*
 * Walks an enemy along a path of sample points and tracks its health, shield, speed and temporary
 * effects until it leaves play. OnRespawn resets the object, SetPath or SetPathAndStartState then
 * puts it on its way, and UpdateEnemy advances it by one fixed step. Death, reaching the last
 * point, teleporting and a plain despawn all go through LeavePlay, which tells aimers once per
 * life. Between steps _pathIndex is the point ahead and _distanceToBase the way still to go.
 */
#include "game/enemies/EnemyBaseController.h"

#include "content/enemies/Enemy.h"
#include "content/levels/CampaignLevel.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBodyStateController.h"
#include "game/enemies/EnemyHealthBar.h"
#include "game/enemies/EnemyShieldController.h"
#include "game/enemies/EnemySpritesOrderController.h"
#include "game/enemies/FreezeTowerEffect.h"
#include "game/enemies/IEnemyGroup.h"
#include "game/map/EnemyPath.h"
#include "game/shell/FXManager.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/IUnitsPool.h"
#include "game/world/LevelWorld.h"

#include <algorithm>
#include <cmath>

namespace gridhold {
namespace {

using engine::Vector2;

// Below this a hit counts as the last one: float leftovers must not keep an enemy alive.
constexpr float DeathThreshold = 0.0001f;

// Static because the enemy keeps only a pointer to its config, and a temporary would be gone after
// construction.
const EnemyControllerConfig& DefaultConfig()
{
    static const EnemyControllerConfig config;
    return config;
}

// The shorter way round from one heading to another, in degrees.
float AngleDifference(float from, float to)
{
    // fmod keeps the sign of its first argument, so the result lies between -360 and 360 and one
    // correction is enough. From 350 to 10 it gives -340, corrected to 20; from 10 to 350 it gives
    // 340, corrected to -20.
    float difference = std::fmod(to - from, 360.0f);
    if (difference > 180.0f) {
        difference -= 360.0f;
    } else if (difference <= -180.0f) {
        difference += 360.0f;
    }
    return difference;
}

} // namespace

EnemyBaseController::EnemyBaseController() : EnemyBaseController(nullptr, DefaultConfig(), {}) {}

EnemyBaseController::EnemyBaseController(const Enemy& unit, Parts parts) : EnemyBaseController(&unit, unit.Controller(), parts) {}

// Only the addresses of the unit and the config are stored, so both must outlive the enemy. The
// two effect callbacks capture this, which ties them to the object at its present address.
EnemyBaseController::EnemyBaseController(const Enemy* unit, const EnemyControllerConfig& config, Parts parts)
    : _enemyUnit(unit), _config(&config), _parts(parts), _collisionRadius(config.CollisionRadius),
      _tempDamageEffects([this] { ResetTempDamageModifier(); }), _tempFreezeEffects([this] { ResetTempSpeedModifier(); })
{
    _disabled.Reserve(DisabledListenersReserved);
}

void EnemyBaseController::InitOnCreate()
{
    GameplayObject::InitOnCreate();
    _teleportAnimationTriggerHash = engine::Animator::StringToHash(TeleportTrigger);
    _dieAnimationTriggerHash = engine::Animator::StringToHash(DieTrigger);
    if (_parts.Animator != nullptr) {
        _parts.Animator->SetKeepStateOnDisable(false);
        // The end of the teleport clip is the animation's event that finishes the teleport.
        _animatorSubscription = _parts.Animator->ClipFinished.Subscribe([this](int trigger) {
            // An enemy killed while teleporting has _isTeleporting cleared by Die, so a late clip
            // end does not ask for a second despawn.
            if (trigger == _teleportAnimationTriggerHash && _isTeleporting) {
                TeleportAnimationFinished();
            }
        });
    }
    _activeFreezeEffects.reserve(3);
    // An enemy needs a level world: it is dereferenced here and again in OnRespawn.
    const CampaignGameContext& context = World()->Context();
    const CampaignLevel* level = context.GetLevel();
    // Income is off only if the level is played in iron mode and itself asks for it; without a
    // level it stays on. Die reads the flag before showing the money tag.
    _disableIncome = context.GetLevelMode() == LevelMode::Iron && level != nullptr && level->IronDisableIncomeFromDestroy();
}

void EnemyBaseController::OnRespawn()
{
    // The group of an earlier life is dropped here, so SetPath has to come after the respawn or
    // its group would be lost.
    _group = nullptr;
    _speed = _config->DefaultSpeed;
    const DifficultyLevel difficulty = World()->Context().GetDifficultyLevel();
    _currentHealth = _totalHealth = _config->HealthSet.GetValue(difficulty);
    _currentShield = _totalShield = _config->ShieldSet.GetValue(difficulty);
    if (_parts.InnerBodyRenderer != nullptr) {
        _parts.InnerBodyRenderer->SetEnabled(true);
    }
    UpdateHealthBar();
    // UpdateHealthBar shows the bar as it fills it, so a fresh enemy's bar is hidden again until
    // the next update, such as a hit.
    if (_parts.HealthBar != nullptr) {
        _parts.HealthBar->Hide();
    }
    SetSpeedRatio(1.0f);
    _tempDamageEffects.Reset();
    _isAlive = true;
    _isTeleporting = false;
    // Arms LeavePlay for the new life; left true, it would keep a reused enemy from ever raising
    // Disabled again.
    _leftPlay = false;
    _realSpeed = _speedRatio * _speed;
    CachedNode().SetLocalScale({1.0f, 1.0f, 1.0f});
    _pathIndex = 0;
    if (_config->HasShield) {
        if (_parts.Shield != nullptr) {
            _parts.Shield->Enable();
        }
        SetActive(_parts.LightningEffect, true);
    }
    SetActive(_parts.TeleportEffect, false);
    SetActive(_parts.EmpEffect, false);
    _tempDamageEffects.Reset();
    _tempFreezeEffects.Reset();
    _activeFreezeEffects.clear();
}

void EnemyBaseController::OnDespawn()
{
    // Taken off the field without an ending of its own (a group reset): whoever aims at it or
    // marks it must still let it go before the pool hands the object to another enemy.
    LeavePlay();
    // Death leaves the body in its dead state, which the next life of a pooled object must not
    // inherit.
    if (_parts.BodyState != nullptr) {
        _parts.BodyState->SetNormalState();
    }
}

void EnemyBaseController::UpdateEnemy()
{
    if (!_isAlive) {
        return;
    }
    // The index goes in by reference, so MoveOn advances _pathIndex itself. A teleporting enemy
    // counts as alive until its clip ends and keeps moving.
    MoveOn(_pathIndex, _realSpeed * StepDeltaTime(), Position());
    // Timers run after the move, so a slow that ends in this step still applied to the step's
    // movement.
    ProcessTemporaryModifiers(StepDeltaTime());
}

void EnemyBaseController::ProcessTemporaryModifiers(float deltaTime)
{
    _tempDamageEffects.ProcessTimers(deltaTime);
    _tempFreezeEffects.ProcessTimers(deltaTime);
}

float EnemyBaseController::StepDeltaTime() const
{
    return GetTime().FixedDeltaTime();
}

Vector2 EnemyBaseController::Position() const
{
    return CachedNode().GetPosition().XY();
}

const std::vector<PathPoint>& EnemyBaseController::PathPoints() const
{
    // Shared and static, so the returned reference stays valid when no path is set.
    static const std::vector<PathPoint> none;
    return _path != nullptr ? _path->Positions() : none;
}

void EnemyBaseController::SetPath(const EnemyPath& path, IEnemyGroup* group, float startDelta)
{
    _path = &path;
    _group = group;
    _distanceToBase = path.Length();
    if (PathPoints().empty()) {
        return;
    }
    // Walks startDelta seconds' worth of path at once. An enemy standing on point 0 with a
    // startDelta of 0 passes that point at distance 0 and then heads for point 1.
    MoveOn(_pathIndex, _realSpeed * startDelta, Position());
    // The walk may have used up the whole path and left the index past its end. Otherwise the
    // heading is set outright, because TurnBodyTowards turns a slow enemy only part of the way.
    if (_pathIndex < path.PointCount()) {
        SetBodyRotation(PathPoints()[static_cast<std::size_t>(_pathIndex)].DirectionRotation);
    }
}

// Places the enemy partway along a path, starting from where its node stands; the caller gives the
// index of the point ahead and the distance left. A negative startDelta moves it back instead of
// forward.
void EnemyBaseController::SetPathAndStartState(const EnemyPath& path, int pathIndex, float distanceToBase, IEnemyGroup* group,
                                               float startDelta)
{
    _path = &path;
    _group = group;
    _distanceToBase = distanceToBase;
    _pathIndex = pathIndex;
    if (PathPoints().empty()) {
        return;
    }
    if (startDelta >= 0.0f) {
        MoveTowards(_pathIndex, _realSpeed * startDelta, Position());
    } else {
        // Walking back aims at the point behind, one below the point ahead, and the 1 added
        // afterwards restores the meaning of the index. From index 3, a short way back aims at
        // point 2 and ends with 3 again.
        _pathIndex = pathIndex - 1;
        MoveBackwards(_pathIndex, std::abs(_realSpeed * startDelta), Position());
        _pathIndex += 1;
    }
    if (_pathIndex >= 0 && _pathIndex < path.PointCount()) {
        SetBodyRotation(PathPoints()[static_cast<std::size_t>(_pathIndex)].DirectionRotation);
    }
}

// Spends distRemain along the points and can pass several in one call. With 5 to walk and gaps of
// 2 and 4, the first gap leaves 3, which is less than 4, so the enemy stops 3 into the second.
void EnemyBaseController::MoveOn(int& index, float distRemain, Vector2 currentPosition)
{
    const std::vector<PathPoint>& points = PathPoints();
    const int count = static_cast<int>(points.size());
    if (count > 0 && index >= count) {
        // Nothing is left to walk (a carrier that dropped its troops on the last sample): it is there.
        ReachTarget(ReachTimeCorrection(distRemain));
        return;
    }
    while (index >= 0 && index < count) {
        const Vector2 target = points[static_cast<std::size_t>(index)].Point;
        const float distance = Vector2::Distance(currentPosition, target);
        if (distRemain < distance) {
            _distanceToBase -= distRemain;
            StepTowards(currentPosition, target, distRemain);
            TurnBodyTowards(points[static_cast<std::size_t>(std::min(_pathIndex, count - 1))].DirectionRotation);
            return;
        }
        // Advanced before OnPathPointPassed, so during that call _pathIndex already names the next
        // point while the argument is the one just passed.
        ++index;
        _distanceToBase -= distance;
        OnPathPointPassed(points[static_cast<std::size_t>(index - 1)]);
        if (index >= count) {
            PlaceAt(points.back().Point);
            TurnBodyTowards(points.back().DirectionRotation);
            // The part of the step beyond the last point is handed on as time: at a real speed of
            // 2, a leftover of 0.5 becomes 0.25 seconds.
            ReachTarget(ReachTimeCorrection(distRemain - distance));
            return;
        }
        distRemain -= distance;
        currentPosition = target;
    }
}

float EnemyBaseController::ReachTimeCorrection(float distanceLeft) const
{
    // A stopped enemy sitting on the last sample has no time left over.
    return _realSpeed > 0.0f ? distanceLeft / _realSpeed : 0.0f;
}

void EnemyBaseController::MoveTowards(int& index, float distRemain, Vector2 currentPosition)
{
    const std::vector<PathPoint>& points = PathPoints();
    const int count = static_cast<int>(points.size());
    if (index < 0 || index >= count) {
        return;
    }
    const Vector2 target = points[static_cast<std::size_t>(index)].Point;
    const float distance = Vector2::Distance(currentPosition, target);
    if (distRemain < distance) {
        _distanceToBase -= distRemain;
        StepTowards(currentPosition, target, distRemain);
        TurnBodyTowards(points[static_cast<std::size_t>(index)].DirectionRotation);
        return;
    }
    ++index;
    _distanceToBase -= distance;
    // Only the first point is handled here; from the second on, MoveOn walks the rest with the
    // remaining distance.
    if (index < count) {
        MoveOn(index, distRemain - distance, target);
        return;
    }
    // Placing never reaches the base: the unit waits on the last sample for its next step.
    PlaceAt(points.back().Point);
    TurnBodyTowards(points.back().DirectionRotation);
    // Back to the last valid index, from 10 to 9 on a path of 10 points, so the next MoveOn still
    // has a point to walk to.
    --index;
}

void EnemyBaseController::MoveBackwards(int& index, float distRemain, Vector2 currentPosition)
{
    const std::vector<PathPoint>& points = PathPoints();
    while (true) {
        // The way back is longer than the path: the enemy stops on the first point and the rest is
        // dropped. The index becomes 0 here and 1 in the caller, the point ahead of it.
        if (index < 0) {
            PlaceAt(points.front().Point);
            TurnBodyTowards(points.back().DirectionRotation);
            index += 1;
            return;
        }
        const Vector2 target = points[static_cast<std::size_t>(index)].Point;
        const float distance = Vector2::Distance(currentPosition, target);
        if (distRemain < distance) {
            _distanceToBase += distRemain;
            StepTowards(currentPosition, target, distRemain);
            TurnBodyTowards(points[static_cast<std::size_t>(index)].DirectionRotation);
            return;
        }
        _distanceToBase += distance;
        distRemain -= distance;
        currentPosition = target;
        --index;
    }
}

void EnemyBaseController::StepTowards(Vector2 currentPosition, Vector2 target, float distance)
{
    const Vector2 difference = target - currentPosition;
    const float length = difference.Length();
    // The length test avoids a division by zero and keeps a step from overshooting. With a gap of
    // 4 and a step of 1 the enemy moves a quarter of the difference.
    PlaceAt(length <= distance || length == 0.0f ? target : currentPosition + difference * (distance / length));
}

void EnemyBaseController::PlaceAt(Vector2 position)
{
    CachedNode().SetPosition({position.x, position.y, 0.0f});
}

void EnemyBaseController::TurnBodyTowards(float rotation)
{
    if (_parts.Body == nullptr) {
        return;
    }
    const float current = _parts.Body->GetRotation();
    // Faster enemies turn faster: at a real speed of 1 a call covers half the remaining angle,
    // from 2 upwards all of it, and a stopped enemy does not turn.
    const float factor = std::clamp(_realSpeed * 0.5f, 0.0f, 1.0f);
    _parts.Body->SetRotation(current + AngleDifference(current, rotation) * factor);
}

void EnemyBaseController::SetBodyRotation(float rotation)
{
    if (_parts.Body != nullptr) {
        _parts.Body->SetRotation(rotation);
    }
}

// Keeps _realSpeed equal to _speed times the ratio, so a change to either has to go through here.
// The animation is scaled against the default speed, which must not be zero: default 2, custom 3
// and ratio 0.5 give a real speed of 1.5 and an animation speed of 0.75.
void EnemyBaseController::SetSpeedRatio(float ratio)
{
    _speedRatio = ratio;
    _realSpeed = _speed * ratio;
    SetAnimationSpeed(_speed / _config->DefaultSpeed * ratio);
}

void EnemyBaseController::SetAnimationSpeed(float speed)
{
    if (_parts.Animator != nullptr) {
        _parts.Animator->SetSpeed(speed);
    }
}

void EnemyBaseController::SetCustomSpeed(float speedValue)
{
    _speed = speedValue;
    SetSpeedRatio(_speedRatio);
}

void EnemyBaseController::ResetSpeed()
{
    _speed = _config->DefaultSpeed;
    SetSpeedRatio(_speedRatio);
}

void EnemyBaseController::ApplySpeedModifiers()
{
    // The strongest slow wins and slows do not multiply: towers at 0.7 and 0.5 with a temporary
    // 0.6 give 0.5. Starting from 1 means that no effect can speed the enemy up.
    float ratio = 1.0f;
    for (const FreezeTowerEffect* effect : _activeFreezeEffects) {
        ratio = std::min(ratio, effect->SpeedMultiplier());
    }
    if (_tempFreezeEffects.IsActive()) {
        ratio = std::min(ratio, _tempFreezeEffects.ModifierValue());
    }
    SetSpeedRatio(ratio);
}

void EnemyBaseController::AddEffect(const FreezeTowerEffect& freezeEffect)
{
    // Effects are kept by address and once each, so one RemoveEffect undoes repeated adds, and it
    // must come before the effect is destroyed. The ratio is worked out again even for a known
    // effect.
    if (std::find(_activeFreezeEffects.begin(), _activeFreezeEffects.end(), &freezeEffect) == _activeFreezeEffects.end()) {
        _activeFreezeEffects.push_back(&freezeEffect);
    }
    ApplySpeedModifiers();
}

void EnemyBaseController::RemoveEffect(const FreezeTowerEffect& freezeEffect)
{
    const auto found = std::find(_activeFreezeEffects.begin(), _activeFreezeEffects.end(), &freezeEffect);
    if (found != _activeFreezeEffects.end()) {
        _activeFreezeEffects.erase(found);
        ApplySpeedModifiers();
    }
}

void EnemyBaseController::AddTempFreezeModifierEffect(float speedModifier, float duration)
{
    _tempFreezeEffects.Set(speedModifier, duration);
    ApplySpeedModifiers();
}

void EnemyBaseController::FreezeForSeconds(float duration)
{
    SetActive(_parts.EmpEffect, true);
    // As the lowest ratio wins, 0 brings the enemy to a halt whatever else slows it.
    _tempFreezeEffects.Set(0.0f, duration);
    ApplySpeedModifiers();
}

void EnemyBaseController::ResetTempSpeedModifier()
{
    // Works the ratio out again and does not simply set it to 1, because freeze towers may still
    // be slowing the enemy.
    ApplySpeedModifiers();
    SetActive(_parts.EmpEffect, false);
    engine::Log::Info("Reset temp speed mods");
}

void EnemyBaseController::AddTempDamageModifierEffect(float damageModifier, float duration)
{
    if (_parts.HealthBar != nullptr) {
        _parts.HealthBar->ShowModEffect();
    }
    _tempDamageEffects.Set(damageModifier, duration);
}

void EnemyBaseController::ResetTempDamageModifier()
{
    if (_parts.HealthBar != nullptr) {
        _parts.HealthBar->HideModEffect();
    }
    engine::Log::Info("Reset temp damage mods");
}

void EnemyBaseController::TakeDamage(float damage, DamageType damageType, bool critical)
{
    // HasShield is a config value and stays true after the shield breaks; ApplyShieldDamage then
    // passes hits on to the health.
    if (_config->HasShield) {
        ApplyShieldDamage(damage, damageType, critical);
    } else {
        ApplySimpleDamage(damage, damageType);
    }
    if (_currentHealth < DeathThreshold) {
        _currentHealth = 0.0f;
    }
    UpdateHealthBar();
    if (_currentHealth <= 0.0f) {
        Die();
    }
}

// Energy damage returns early in both branches and so misses the temporary modifier. For firearms
// the two factors multiply: 10 damage with a custom multiplier of 1.5 and a modifier of 2 takes 30
// health.
void EnemyBaseController::ApplySimpleDamage(float damage, DamageType damageType)
{
    if (_config->CustomDamageMultipliers) {
        if (damageType == DamageType::Energy) {
            _currentHealth -= _config->EnergyWeaponDamageMultiplier * damage;
            return;
        }
        damage *= _config->FirearmWeaponDamageMultiplier;
    } else if (damageType == DamageType::Energy) {
        _currentHealth -= damage;
        return;
    }
    // The laser mark amplifies firearm damage only.
    if (_tempDamageEffects.IsActive()) {
        damage *= _tempDamageEffects.ModifierValue();
    }
    _currentHealth -= damage;
}

void EnemyBaseController::ApplyShieldDamage(float damage, DamageType damageType, bool critical)
{
    if (_currentShield <= 0.0f) {
        ApplySimpleDamage(damage, damageType);
        return;
    }
    if (_parts.Shield != nullptr) {
        _parts.Shield->Flash(critical);
    }
    if (damageType == DamageType::Energy) {
        const float multiplier = _config->ShieldEnergyDamageMultiplier;
        _currentShield -= multiplier * damage;
        if (_currentShield > 0.0f) {
            return;
        }
        // Turns the shield's shortfall back into plain damage. A shield of 10 hit by 8 at a
        // multiplier of 2 falls to -6, so 3 go on to the health. The multiplier can't be 0 here,
        // as the shield would not have dropped.
        const float overflow = -_currentShield / multiplier;
        BreakShield();
        ApplySimpleDamage(overflow, DamageType::Energy);
        return;
    }
    const float resistance = _config->ShieldFirearmResistanceMultiplier;
    if (critical) {
        // Resistance divides firearm damage, so it must not be zero. A critical 15 against a
        // shield of 10 at resistance 2 brings it to -5, halved to -2.5, and 5 go on to the health.
        _currentShield -= 2.0f * damage / resistance;
        // What a critical hit has left after breaking the shield counts once, not twice.
        if (_currentShield <= 0.0f) {
            _currentShield *= 0.5f;
        }
    } else {
        _currentShield -= damage / resistance;
    }
    if (_currentShield > 0.0f) {
        return;
    }
    // Read before BreakShield sets the shield to zero. Without a critical hit, 30 damage on a
    // shield of 10 at resistance 2 leaves -5, which becomes 10 for the health.
    const float overflow = -_currentShield * resistance;
    BreakShield();
    ApplySimpleDamage(overflow, DamageType::Firearm);
}

void EnemyBaseController::BreakShield()
{
    _currentShield = 0.0f;
    SetActive(_parts.LightningEffect, false);
    if (_parts.Shield != nullptr) {
        _parts.Shield->Disable();
    }
}

void EnemyBaseController::UpdateHealthBar()
{
    if (_parts.HealthBar == nullptr) {
        return;
    }
    _parts.HealthBar->Show();
    // A total of zero gives an empty bar instead of a division by zero.
    const float health = _totalHealth > 0.0f ? _currentHealth / _totalHealth : 0.0f;
    const float shield = _config->HasShield && _totalShield > 0.0f ? _currentShield / _totalShield : 0.0f;
    _parts.HealthBar->SetHealthAndShield(health, shield);
}

void EnemyBaseController::Die()
{
    // Cleared first, so UpdateEnemy does nothing more while the body waits for its delayed
    // despawn.
    _isAlive = false;
    _isTeleporting = false;
    // A freeze may have stopped the animator, and the death clip has to run at normal speed.
    SetAnimationSpeed(1.0f);
    if (_parts.HealthBar != nullptr) {
        _parts.HealthBar->Hide();
    }
    const engine::Vector3 position = CachedNode().GetPosition();
    if (!_disableIncome) {
        if (FXManager* effects = Effects()) {
            effects->ShowMoneyTag(position, _config->Reward);
        }
    }
    if (_config->PlayDeathExplosionEffect) {
        if (FXManager* effects = Effects()) {
            effects->EmitCount(_config->ExplosionEffectName, position, CachedNode().GetRotation(), _config->ExplosionParticlesCount);
        }
    }
    SetActive(_parts.EmpEffect, false);
    AnimateDeath();
    // Released units join the group before the carrier's own death is counted.
    if (_config->SpawnUnitsAfterDeath && _group != nullptr && _path != nullptr && _config->EnemyToSpawn != nullptr) {
        // Hands over the path, the index and the distance left, so the units can go on from where
        // the carrier fell.
        _group->SpawnUnitsAfterDeath(*_config->EnemyToSpawn, *_path, _pathIndex, _distanceToBase, position,
                                     _config->EnemiesToSpanwCount, _config->EnemiesToSpanwDistanceDelta);
    }
    // Died goes out before Disabled, and both before the pool is asked to take the enemy back.
    Died.Raise(*this);
    LeavePlay();
    Despawn(_config->DeathDespawnDelay);
}

void EnemyBaseController::AnimateDeath()
{
    if (_parts.BodyState != nullptr) {
        _parts.BodyState->SetDeadState();
    }
    if (_config->PlayDeathAnimation && _parts.Animator != nullptr) {
        _parts.Animator->SetTrigger(_dieAnimationTriggerHash);
    }
}

// Ends the life as Die does, but without money tag, explosion or released units. Listeners get the
// time left over from the step with the event.
void EnemyBaseController::ReachTarget(float reachTimeCorrection)
{
    _isAlive = false;
    SetAnimationSpeed(1.0f);
    _isTeleporting = false;
    if (_parts.HealthBar != nullptr) {
        _parts.HealthBar->Hide();
    }
    ReachedTarget.Raise(*this, reachTimeCorrection);
    LeavePlay();
    Despawn(_config->ReachBaseDespawnDelay);
}

void EnemyBaseController::Teleport()
{
    _isTeleporting = true;
    // The despawn waits for the teleport clip to end, so a frozen animator must be set running
    // again.
    SetAnimationSpeed(1.0f);
    if (_parts.HealthBar != nullptr) {
        _parts.HealthBar->HideWithAnimation();
    }
    if (_config->HasShield) {
        if (_parts.Shield != nullptr) {
            _parts.Shield->Hide();
        }
        SetActive(_parts.LightningEffect, false);
    }
    AnimateTeleport();
    Teleported.Raise(*this);
    // Aimers let go at the start of the teleport, not when its clip ends.
    LeavePlay();
}

void EnemyBaseController::LeavePlay()
{
    if (!_leftPlay) {
        // Set before the event, so a listener that causes another LeavePlay does not raise it
        // again. An enemy that died or teleported comes through here a second time in OnDespawn.
        _leftPlay = true;
        _disabled.Raise(*this);
    }
}

void EnemyBaseController::AnimateTeleport()
{
    if (_parts.Animator != nullptr) {
        _parts.Animator->SetTrigger(_teleportAnimationTriggerHash);
    }
}

void EnemyBaseController::TeleportAnimationFinished()
{
    _isAlive = false;
    Despawn(_config->TeleportDespawnDelay);
}

void EnemyBaseController::Despawn(float delay)
{
    if (_unitsPool != nullptr) {
        _unitsPool->DespawnEnemyWithDelay(*this, delay);
    }
}

// Must follow OnRespawn, which would overwrite these values. The totals stay as they were, so 30
// health out of 100 shows as 0.3 on the bar.
void EnemyBaseController::SetInitialHealthAndShield(float health, float shield)
{
    _currentHealth = health;
    _currentShield = shield;
    // The respawn has switched the shield on, so an enemy that starts without any left has it
    // taken away at once.
    if (shield <= 0.0f && _config->HasShield) {
        if (_parts.Shield != nullptr) {
            _parts.Shield->HideImmediately();
        }
        SetActive(_parts.LightningEffect, false);
    }
    UpdateHealthBar();
}

void EnemyBaseController::SetSpritesOrder(int currentIndex)
{
    if (_parts.SpritesOrder != nullptr) {
        _parts.SpritesOrder->SetSpritesOrder(currentIndex);
    }
}

void EnemyBaseController::SetActive(engine::SceneObject* object, bool active)
{
    // An enemy may lack some of its parts; skipping null here spares the callers the test.
    if (object != nullptr) {
        object->SetActive(active);
    }
}

} // namespace gridhold
