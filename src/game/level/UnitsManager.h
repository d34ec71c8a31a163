#pragma once

#include "engine/core/Vector.h"
#include "game/common/BaseBehaviour.h"
#include "game/towers/ReachPasses.h"
#include "game/world/IUnitsRegistry.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace gridhold {

class AbilityBaseController;
class BoosterBaseController;
class BulletBaseController;
class EnemyBaseController;
class PenetrativeBulletController;
class RocketController;
class SimpleBulletController;
class TowerBaseController;

// The registry of everything that acts during a fixed step of a level, and the fixed-step loop
// itself. Pooled units are added and removed by the units pool as they spawn and despawn. It is
// its level world's registry from its creation on.
class UnitsManager : public BaseBehaviour, public IUnitsRegistry {
public:
    UnitsManager();
    ~UnitsManager() override;

    // Sizes the lists up front: `unitCapacity` per tower list, `enemyCapacity` per enemy list.
    void Init(int unitCapacity, int enemyCapacity);

    const Enemies& GetActiveEnemies() const override { return _enemies; }
    const Enemies& GetActiveAirEnemies() const override { return _airEnemies; }
    const Towers& GetActiveGroundTowers() const override { return _towers; }
    const Towers& GetActiveAirTowers() const override { return _airTowers; }
    EnemyBaseController* FindNearestEnemyWithDelta(engine::Vector2 position, float delta) const override;

    void AddTower(TowerBaseController& tower);
    void RemoveTower(TowerBaseController& tower);
    void AddEnemy(EnemyBaseController& enemy);
    void RemoveEnemy(EnemyBaseController& enemy);
    void AddBullet(SimpleBulletController& bullet);
    void RemoveBullet(SimpleBulletController& bullet);
    void AddRocket(RocketController& rocket);
    void RemoveRocket(RocketController& rocket);
    void AddBullet(PenetrativeBulletController& bullet);
    void RemoveBullet(PenetrativeBulletController& bullet);
    void AddAbility(AbilityBaseController& ability);
    void RemoveAbility(AbilityBaseController& ability);
    void AddBooster(BoosterBaseController& booster);
    void RemoveBooster(BoosterBaseController& booster);

    // One fixed step: every unit updates, then the range and collision passes run.
    void Process();
    // Other passes, such as a reference to compare with; only before the first unit joins.
    void UseReachPasses(std::unique_ptr<ReachPasses> passes) { _reachPasses = std::move(passes); }

protected:
    void InitOnCreate() override;
    void OnDestroy() override;

private:
    Towers& TowerListFor(const TowerBaseController& tower);
    void RemoveBulletEntry(BulletBaseController& bullet);

    Towers _towers;
    Enemies _enemies;
    Towers _airTowers;
    Enemies _airEnemies;
    Towers _effectorTowers;
    std::vector<AbilityBaseController*> _abilities;
    std::vector<BoosterBaseController*> _boosters;
    std::vector<BulletBaseController*> _bullets;
    std::vector<PenetrativeBulletController*> _penetrativeBullets;
    std::unique_ptr<ReachPasses> _reachPasses;
    // The join number the next enemy added gets.
    std::uint64_t _nextEnemyJoin = 1;
};

} // namespace gridhold
