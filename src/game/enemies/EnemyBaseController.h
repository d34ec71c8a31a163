#pragma once

#include "content/Enums.h"
#include "content/enemies/EnemyControllerConfig.h"
#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "game/common/GameplayObject.h"
#include "game/common/ITarget.h"
#include "game/enemies/TemporaryTowerModifier.h"
#include "game/map/PathPoint.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gridhold::engine {
class Animator;
class Node;
class SceneObject;
class SpriteRenderer;
}

namespace gridhold {

class Enemy;
class EnemyBodyStateController;
class IEnemyGroup;
class EnemyHealthBar;
class EnemyPath;
class EnemyShieldController;
class EnemySpritesOrderController;
class FreezeTowerEffect;

// Behaviour of every enemy on the battlefield; the enemy kinds derive from it. It walks its path
// towards the base, carries health and an optional shield, is slowed and marked by towers, and
// ends by dying, reaching the base or being teleported away, reporting each ending. The units
// registry updates it every fixed step; the units pool respawns and despawns it.
class EnemyBaseController : public GameplayObject, public ITarget {
public:
    // The parts of the enemy's template object; any may be missing.
    struct Parts {
        engine::Node* Body = nullptr;
        engine::SpriteRenderer* InnerBodyRenderer = nullptr;
        EnemyBodyStateController* BodyState = nullptr;
        EnemySpritesOrderController* SpritesOrder = nullptr;
        EnemyHealthBar* HealthBar = nullptr;
        EnemyShieldController* Shield = nullptr;
        engine::SceneObject* LightningEffect = nullptr;
        engine::SceneObject* TeleportEffect = nullptr;
        engine::SceneObject* EmpEffect = nullptr;
        engine::Animator* Animator = nullptr;
    };

    // Trigger names of the enemy's animations.
    static constexpr const char* TeleportTrigger = "Teleport";
    static constexpr const char* DieTrigger = "Die";

    // An enemy with the default combat values and no parts (tests and registry doubles).
    EnemyBaseController();
    EnemyBaseController(const Enemy& unit, Parts parts);

    engine::Event<EnemyBaseController&> Died;
    // With the part of the step left over after arriving, in seconds.
    engine::Event<EnemyBaseController&, float> ReachedTarget;
    engine::Event<EnemyBaseController&> Teleported;

    const Enemy* Unit() const { return _enemyUnit; }
    const EnemyControllerConfig& Config() const { return *_config; }
    virtual EnemyType Type() const = 0;
    int DamageToBase() const { return _config->DamageToBase; }
    bool HasShield() const { return _config->HasShield; }
    bool HasActiveShield() const { return _currentShield > 0.0f; }
    float ShieldEnergyDamageMultiplier() const { return _config->ShieldEnergyDamageMultiplier; }
    float CurrentHealth() const { return _currentHealth; }
    float CurrentShield() const { return _currentShield; }
    // Added to range and hit tests.
    float CollisionRadius() const { return _collisionRadius; }
    EnemyArmorType ArmorType() const { return _config->ArmorType; }
    EnemyCategory Category() const { return _config->Category; }
    int Reward() const { return _config->Reward; }
    float DefaultSpeed() const { return _config->DefaultSpeed; }
    float SpeedRatio() const { return _speedRatio; }
    float Speed() const { return _speed; }
    const TemporaryTowerModifier& TemporaryDamageEffects() const { return _tempDamageEffects; }
    const TemporaryTowerModifier& TemporaryFreezeEffects() const { return _tempFreezeEffects; }
    std::size_t ActiveFreezeEffectCount() const { return _activeFreezeEffects.size(); }
    float RealSpeed() const { return _realSpeed; }
    float DistanceToBase() const { return _distanceToBase; }
    IEnemyGroup* Group() const { return _group; }
    // The path the enemy walks; null before it is placed on one.
    const EnemyPath* Path() const { return _path; }
    bool IncomeDisabled() const { return _disableIncome; }
    // Given by the units registry as the enemy joins its list, larger for every later join, so
    // that the registry finds the enemy's place in its list without a walk.
    std::uint64_t RegistryJoin() const { return _registryJoin; }
    void SetRegistryJoin(std::uint64_t join) { _registryJoin = join; }

    // ITarget
    engine::Event<ITarget&>& Disabled() override { return _disabled; }
    bool IsTargetAlive() const override { return _isAlive; }
    bool IsTargetTeleporting() const override { return _isTeleporting; }
    void TakeDamage(float damage, DamageType damageType, bool critical) override;
    engine::Node& GetNode() const override { return CachedNode(); }
    float GetColliderRaduis() const override { return _collisionRadius; }

    // Placed `startDelta` seconds of travel down the path from where the enemy stands.
    void SetPath(const EnemyPath& path, IEnemyGroup* group, float startDelta);
    // Placed at a sample with a remaining distance, then shifted by `startDelta` seconds of
    // travel (backwards when negative): the units a carrier leaves spread around its wreck.
    void SetPathAndStartState(const EnemyPath& path, int pathIndex, float distanceToBase, IEnemyGroup* group, float startDelta);
    void SetCustomSpeed(float speedValue);
    void ResetSpeed();

    virtual void UpdateEnemy();
    virtual void OnRespawn();
    virtual void OnDespawn();

    // Freeze towers covering the enemy; the strongest single slow wins.
    void AddEffect(const FreezeTowerEffect& freezeEffect);
    void RemoveEffect(const FreezeTowerEffect& freezeEffect);
    // A laser mark: firearm damage to health is multiplied for a while.
    void AddTempDamageModifierEffect(float damageModifier, float duration);
    // A Tesla slow; a new one replaces the running one (an EMP stun included).
    void AddTempFreezeModifierEffect(float speedModifier, float duration);
    // An EMP stun: the enemy stands still for the duration.
    void FreezeForSeconds(float duration);

    virtual void Teleport();
    // The teleport animation has played to its end.
    void TeleportAnimationFinished();
    // A fresh copy takes over what the teleported enemy had left.
    void SetInitialHealthAndShield(float health, float shield);
    void SetSpritesOrder(int currentIndex);
    virtual int GetActualReward() const { return _config->Reward; }

protected:
    void InitOnCreate() override;

    // Walks `distRemain` along the path from `currentPosition` towards sample `index` and on;
    // passing the last sample reaches the base.
    virtual void MoveOn(int& index, float distRemain, engine::Vector2 currentPosition);
    // The walk has just passed this sample.
    virtual void OnPathPointPassed(const PathPoint& /*point*/) {}
    virtual void ApplySpeedModifiers();
    virtual void Die();
    virtual void AnimateDeath();
    virtual void AnimateTeleport();
    void ReachTarget(float reachTimeCorrection);
    // The part of the step left when the walk ended with `distanceLeft` still to go.
    float ReachTimeCorrection(float distanceLeft) const;
    void ProcessTemporaryModifiers(float deltaTime);
    void SetSpeedRatio(float ratio);
    // Turns the body part of the way to `rotation`, faster the faster the enemy goes.
    void TurnBodyTowards(float rotation);
    void SetBodyRotation(float rotation);
    // Moves to the point `distance` along the line to `target` (not past it).
    void StepTowards(engine::Vector2 currentPosition, engine::Vector2 target, float distance);
    void PlaceAt(engine::Vector2 position);
    void SetDistanceToBase(float distance) { _distanceToBase = distance; }
    const std::vector<PathPoint>& PathPoints() const;
    engine::Vector2 Position() const;
    float StepDeltaTime() const;
    void SetAnimationSpeed(float speed);
    const Parts& GetParts() const { return _parts; }
    void SetActive(engine::SceneObject* object, bool active);
    void SetCollisionRadius(float radius) { _collisionRadius = radius; }

    int _pathIndex = 0;

private:
    EnemyBaseController(const Enemy* unit, const EnemyControllerConfig& config, Parts parts);

    // Towers and projectiles listen to an enemy while it is in their reach; room for a crowd of
    // them keeps that churn free of allocations.
    static constexpr std::size_t DisabledListenersReserved = 16;

    void MoveTowards(int& index, float distRemain, engine::Vector2 currentPosition);
    void MoveBackwards(int& index, float distRemain, engine::Vector2 currentPosition);
    void ApplySimpleDamage(float damage, DamageType damageType);
    void ApplyShieldDamage(float damage, DamageType damageType, bool critical);
    void BreakShield();
    void UpdateHealthBar();
    void ResetTempSpeedModifier();
    void ResetTempDamageModifier();
    void Despawn(float delay);
    // Raises `Disabled` the first time the enemy leaves play in this life.
    void LeavePlay();

    const Enemy* _enemyUnit = nullptr;
    const EnemyControllerConfig* _config;
    Parts _parts;
    engine::Event<ITarget&> _disabled;
    float _collisionRadius;
    std::uint64_t _registryJoin = 0;

    float _distanceToBase = 0.0f;
    bool _isAlive = false;
    bool _isTeleporting = false;
    // `Disabled` was raised in this life: an enemy leaves play once, however it goes.
    bool _leftPlay = false;
    float _totalHealth = 10.0f;
    float _currentHealth = 10.0f;
    float _totalShield = 10.0f;
    float _currentShield = 10.0f;
    float _speed = 1.0f;
    float _speedRatio = 1.0f;
    float _realSpeed = 1.0f;
    const EnemyPath* _path = nullptr;
    IEnemyGroup* _group = nullptr;
    std::vector<const FreezeTowerEffect*> _activeFreezeEffects;
    TemporaryTowerModifier _tempDamageEffects;
    TemporaryTowerModifier _tempFreezeEffects;
    bool _disableIncome = false;
    int _teleportAnimationTriggerHash = 0;
    int _dieAnimationTriggerHash = 0;
    engine::Subscription _animatorSubscription;
};

} // namespace gridhold
