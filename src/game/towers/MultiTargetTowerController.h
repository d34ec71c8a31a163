#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/map/MapObject.h"
#include "game/towers/BoostedTowerController.h"
#include "game/towers/ForcedEnemy.h"
#include "game/towers/TargetsPack.h"
#include "game/towers/TrackedEnemies.h"

#include <algorithm>

namespace gridhold {

// A tower that hits several targets at once every step (laser, Tesla), with damage per second
// scaled to the step. Enemies take free slots as they enter; a freed slot goes to the enemy
// nearest to the base that is not targeted yet. A forced target takes a slot at once, making
// room when the pack is full.
template <typename TUnit, typename TLevelSpecs, typename TLevelController>
class MultiTargetTowerController : public BoostedTowerController<TUnit, TLevelSpecs, TLevelController> {
    using Base = BoostedTowerController<TUnit, TLevelSpecs, TLevelController>;

public:
    MultiTargetTowerController(const TUnit& towerUnit, std::vector<TLevelController*> levels,
                               RangeEffectorIndicator* rangeEffectorIndicator)
        : Base(towerUnit, std::move(levels), rangeEffectorIndicator),
          _enemies([this](EnemyBaseController& enemy) { OnEnemyDisabled(enemy); })
    {
    }

    void EnterCollision(EnemyBaseController& enemy) override
    {
        if (enemy.IsTargetTeleporting()) {
            return;
        }
        _enemies.Add(enemy);
        if (_targets.CanAddNewTarget()) {
            _targets.AddNewTarget(enemy);
        } else if (_forcedEnemy.Is(enemy)) {
            _targets.AddPriorityTarget(enemy);
        }
    }

    void ExitCollision(EnemyBaseController& enemy) override
    {
        if (enemy.IsTargetTeleporting()) {
            return;
        }
        _enemies.Remove(enemy);
        ReleaseSlot(enemy);
    }

    void UpdateTower() override
    {
        if (_targets.Count() == 0) {
            this->_currentLevel->StopShooting();
            return;
        }
        this->_currentLevel->Shot(_damage * this->GetTime().DeltaTime(), _targets, _damageModifier, _damageModifierDuration);
    }

    void SetObjectToKill(ITarget* targetToKill) override
    {
        ResetObjectToKill();
        if (targetToKill == nullptr) {
            return;
        }
        if (auto* mapObject = dynamic_cast<MapObject*>(targetToKill)) {
            if (this->IsInRange(*mapObject)) {
                _targets.AddPriorityTarget(*mapObject);
                _targetObjectDisabled = mapObject->Disabled().Subscribe([this](ITarget& target) { TargetObjectDisabled(target); });
            }
        } else if (auto* enemy = dynamic_cast<EnemyBaseController*>(targetToKill)) {
            _forcedEnemy.Set(*enemy);
            if (this->IsInRange(*enemy) && _enemies.Contains(*enemy)) {
                _targets.AddPriorityTarget(*enemy);
            }
        }
    }

    void ResetObjectToKill() override
    {
        if (_targets.HasPriorityTarget()) {
            _targetObjectDisabled.Reset();
            _targets.RemovePriorityTarget();
            _targets.AddNewTargetFromList(_enemies.List());
        }
        _forcedEnemy.Clear();
    }

    void Despawn() override { ClearTargets(); }

    const std::vector<EnemyBaseController*>& Enemies() const { return _enemies.List(); }
    // What the tower hits every step.
    const TargetsPack& Targets() const { return _targets; }

protected:
    void CreateParts() override
    {
        // Room for the most targets any level can hold, so upgrading never grows the pack.
        int capacity = 2;
        for (const TLevelSpecs& specs : this->LevelsSpecs()) {
            capacity = std::max(capacity, specs.TargetsCount);
        }
        _targets.Reserve(static_cast<std::size_t>(capacity));
        _enemies.Reserve(this->TrackedEnemiesCapacity());
    }

    void ClearTargets() override
    {
        _enemies.Clear();
        _targets.Clear();
        _forcedEnemy.Clear();
        _targetObjectDisabled.Reset();
    }

    // The level's statistics for the pack: how many targets, and the shot values.
    void ApplyTargetingSpecs(float damage, float damageModifier, float damageModifierDuration, int targetsCount)
    {
        _damage = damage;
        _damageModifier = damageModifier;
        _damageModifierDuration = damageModifierDuration;
        _targets.SetMaxSize(targetsCount);
        this->ApplyRange();
    }

    // Gives a free slot to the enemy in range nearest to the base.
    void FillFreeSlot() { _targets.AddNewTargetFromList(_enemies.List()); }

    // Damage per second to each target.
    float _damage = 0.0f;
    // The effect a hit leaves (a laser's mark, a Tesla's slow) and how long it lasts.
    float _damageModifier = 0.0f;
    float _damageModifierDuration = 0.0f;

private:
    void OnEnemyDisabled(EnemyBaseController& enemy)
    {
        _enemies.Remove(enemy);
        ReleaseSlot(enemy);
    }

    void TargetObjectDisabled(ITarget& target)
    {
        _targetObjectDisabled.Reset();
        ReleaseSlot(target);
    }

    // A target that went frees its slot for the next enemy in range.
    void ReleaseSlot(const ITarget& target)
    {
        if (_targets.Contains(target)) {
            _targets.RemoveTarget(target);
            _targets.AddNewTargetFromList(_enemies.List());
        }
    }

    TrackedEnemies _enemies;
    TargetsPack _targets;
    ForcedEnemy _forcedEnemy;
    engine::Subscription _targetObjectDisabled;
};

} // namespace gridhold
