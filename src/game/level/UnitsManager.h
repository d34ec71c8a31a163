#pragma once

#include "engine/core/Vector.h"
#include "game/common/BaseBehaviour.h"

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
// itself. Pooled units are added and removed by the units pool as they spawn and despawn.
class UnitsManager : public BaseBehaviour {
public:
    using Towers = std::vector<TowerBaseController*>;
    using Enemies = std::vector<EnemyBaseController*>;

    // Null when no level is loaded.
    static UnitsManager* Instance() { return s_instance; }

    // Sizes the lists up front: `unitCapacity` per tower list, `enemyCapacity` per enemy list.
    void Init(int unitCapacity, int enemyCapacity);

    // The lists of the current registry themselves (empty when there is none).
    static const Enemies& GetActiveEnemies();
    static const Enemies& GetActiveAirEnemies();
    static const Towers& GetActiveGroundTowers();
    static const Towers& GetActiveAirTowers();

    // The surface enemy nearest to the point (x and y only) within `delta`; ties go to the enemy
    // registered first. Air enemies are never considered.
    static EnemyBaseController* FindNearestEnemyWithDelta(engine::Vector2 position, float delta);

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

protected:
    void InitOnCreate() override;
    void OnDestroy() override;

private:
    Towers& TowerListFor(const TowerBaseController& tower);
    void RemoveBulletEntry(BulletBaseController& bullet);
    static void RangePass(Towers& towers, Enemies& enemies);
    void CollisionPass();

    static inline UnitsManager* s_instance = nullptr;

    Towers _towers;
    Enemies _enemies;
    Towers _airTowers;
    Enemies _airEnemies;
    Towers _effectorTowers;
    std::vector<AbilityBaseController*> _abilities;
    std::vector<BoosterBaseController*> _boosters;
    std::vector<BulletBaseController*> _bullets;
    std::vector<PenetrativeBulletController*> _penetrativeBullets;
};

} // namespace gridhold
