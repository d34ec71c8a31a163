#pragma once

#include "engine/core/Event.h"
#include "game/towers/TowerBaseController.h"

#include <vector>

namespace gridhold {
class ITarget;
class IUnitsRegistry;
}

namespace gridhold::engine {
class Random;
}

namespace gridhold::bench {

// Tracks the enemies inside its range the way towers do: added on enter, dropped on exit or
// when the enemy is disabled (it died). The first tracked enemy is its target.
class BenchTower : public TowerBaseController {
public:
    static constexpr float AttackRange = 2.5f;

    EnemyType TargetEnemyType() const override { return _target; }
    TowerType GetTowerType() const override { return TowerType::Active; }
    void SetTargetEnemyType(EnemyType target) { _target = target; }

    void EnterCollision(EnemyBaseController& enemy) override;
    void ExitCollision(EnemyBaseController& enemy) override;
    void UpdateTower() override;
    void Respawn() override;
    void Despawn() override;
    // A bench tower has a single level that costs nothing.
    int SellPrice() const override { return 0; }
    int CurrentUpgradePrice() const override { return 0; }
    bool IsMaxed() const override { return true; }
    bool IsUpgradeAvailable() const override { return false; }
    void UpgradeTower() override {}

    // The tower's target, or any registered enemy of the kind it shoots at; null when there is none.
    EnemyBaseController* PickTarget(engine::Random& random) const;

    // A registered tower, surface or air; null when there is none.
    static BenchTower* AnyTower(const IUnitsRegistry& units, engine::Random& random);
    static BenchTower* AnyGroundTower(const IUnitsRegistry& units, engine::Random& random);

protected:
    void InitOnCreate() override;

private:
    void Forget(const ITarget& enemy);

    EnemyType _target = EnemyType::Ground;
    std::vector<EnemyBaseController*> _tracked;
    std::vector<engine::Subscription> _disabledSubscriptions;
    EnemyBaseController* _currentTarget = nullptr;
};

} // namespace gridhold::bench
