#pragma once

#include "content/units/GunTowerUnit.h"
#include "engine/core/Event.h"
#include "game/towers/BoostedTowerController.h"
#include "game/towers/FirstEnemyAimStrategy.h"
#include "game/towers/ForcedEnemy.h"
#include "game/towers/GunTowerLevelController.h"
#include "game/towers/TrackedEnemies.h"
#include "game/units/GunsTowerLevelSpecs.h"

namespace gridhold {

class ITarget;
class RuntimeDamageModifierSettings;

// The projectile tower. It keeps the enemy nearest to the base among those in range as its
// target until that one goes (a newcomer nearer to the base does not take over), turns its
// turret at 360 degrees per second, and fires on its shot period once the turret points within
// 2 degrees of the target. A forced target (an enemy or a map object) takes precedence while it
// is in range.
class GunTowerController final
    : public BoostedTowerController<GunTowerUnit, GunsTowerLevelSpecs, GunTowerLevelController> {
public:
    // The turret fires only when it points at most this far from the target.
    static constexpr float AimTolerance = 2.0f;

    GunTowerController(const GunTowerUnit& towerUnit, std::vector<GunTowerLevelController*> levels,
                       RangeEffectorIndicator* rangeEffectorIndicator);

    void EnterCollision(EnemyBaseController& enemy) override;
    void ExitCollision(EnemyBaseController& enemy) override;
    void UpdateTower() override;
    void Despawn() override;
    void SetObjectToKill(ITarget* targetToKill) override;
    void ResetObjectToKill() override;

    // The enemy the aim strategy chose.
    EnemyBaseController* TargetEnemy() const { return _targetEnemy; }
    // What the turret aims at and shoots: the chosen enemy or the forced target.
    ITarget* Target() const { return _target; }
    const std::vector<EnemyBaseController*>& Enemies() const { return _enemies.List(); }
    bool IsAiming() const { return _isAiming; }
    // Seconds between shots.
    float ShotPeriod() const { return _shotPeriod; }

protected:
    void CreateParts() override;
    void ApplyTowerSpecs() override;
    void ClearTargets() override;

private:
    void OnEnemyDied(EnemyBaseController& enemy);
    void TargetObjectDisabled();
    // Turns the turret towards the target; true when it points at it.
    bool TurnTowardsTarget(float deltaTime);
    void Fire();

    TrackedEnemies _enemies;
    FirstEnemyAimStrategy _firstEnemyAimStrategy;
    EnemyBaseController* _targetEnemy = nullptr;
    ITarget* _target = nullptr;
    ForcedEnemy _forcedEnemy;
    engine::Subscription _targetObjectDisabled;

    bool _isAiming = false;
    float _lastShot = 0.0f;
    float _shotPeriod = 1.0f;
    float _damage = 0.0f;
    bool _customDamageSetings = false;
    const RuntimeDamageModifierSettings* _damageModifierSettings = nullptr;
    bool _splashDamage = false;
    float _splashDamageRange = 0.0f;
    int _penetrationCount = 0;
};

} // namespace gridhold
