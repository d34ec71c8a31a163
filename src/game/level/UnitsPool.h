#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"
#include "engine/scene/Routine.h"
#include "game/abilities/AbilitySpecsCatalog.h"
#include "game/common/BaseBehaviour.h"
#include "game/level/UnitsPoolPlan.h"
#include "game/units/UnitSpecsCatalog.h"
#include "game/world/IUnitsPool.h"

#include <string_view>

namespace gridhold::engine {
class ObjectPool;
}

namespace gridhold {

class AbilityBaseController;
class BoosterBaseController;
class EnemyBaseController;
class IEnemyWaveCounts;
class PenetrativeBulletController;
class RocketController;
class Side;
class SimpleBulletController;
class TemplateLibrary;
class TowerBaseController;
class UnitsManager;

// The object pools of a level's towers, bullets, abilities, boosters and enemies. Every spawn
// registers the new object with the units registry and every despawn unregisters it, so the
// registry and the live pooled objects stay in step. Templates are named by the ids that
// configuration stores. It is its level world's pool from its creation on.
class UnitsPool : public BaseBehaviour, public IUnitsPool {
public:
    explicit UnitsPool(const TemplateLibrary& templates);

    // Prepares the tower statistics of the current campaign's side, then builds and preloads every
    // pool for that side. Called once, after the registry's Init and before anything spawns.
    void Init(UnitsManager& unitsManager, const IEnemyWaveCounts& scenario);
    // The pools of a plan made elsewhere (tools, tests, benchmarks); prepare the statistics of
    // its towers first.
    void Init(UnitsManager& unitsManager, const UnitsPoolPlan& plan);
    // The side's tower and ability statistics, from the research of the current campaign.
    void PrepareSpecs(const Side& side);

    // What the level's units ask of the pools (see IUnitsPool).
    UnitSpecsCatalog& GetUnitSpecs() override { return _unitSpecs; }
    AbilitySpecsCatalog& GetAbilitySpecs() override { return _abilitySpecs; }

    TowerBaseController* SpawnTower(std::string_view templateId, engine::Vector3 position) override;
    void DespawnTower(TowerBaseController& tower) override;

    EnemyBaseController* SpawnEnemy(std::string_view templateId, engine::Vector3 position) override;
    EnemyBaseController* SpawnEnemyWithDelay(std::string_view templateId, engine::Vector3 position, float delay) override;
    void DespawnEnemy(EnemyBaseController& enemy) override;
    void DespawnEnemyWithDelay(EnemyBaseController& enemy, float delay) override;
    bool IsSpawned(const EnemyBaseController& enemy) const override;

    AbilityBaseController* SpawnAbility(std::string_view templateId) override;
    void DespawnAbility(AbilityBaseController& ability) override;
    BoosterBaseController* SpawnBooster(std::string_view templateId) override;
    void DespawnBooster(BoosterBaseController& booster) override;

    SimpleBulletController* SpawnSimpleBullet(std::string_view templateId, engine::Vector3 position) override;
    RocketController* SpawnRocket(std::string_view templateId, engine::Vector3 position) override;
    PenetrativeBulletController* SpawnPenetrativeBullet(std::string_view templateId, engine::Vector3 position) override;
    void DespawnSimpleBullet(SimpleBulletController& bullet) override;
    void DespawnRocket(RocketController& rocket) override;
    void DespawnPenetrativeBullet(PenetrativeBulletController& bullet) override;

protected:
    void InitOnCreate() override;
    void OnDestroy() override;

private:
    engine::ObjectPool& CreatePool(const char* name, const std::vector<UnitsPoolPlan::Entry>& entries);
    void AddEntry(engine::ObjectPool& pool, const UnitsPoolPlan::Entry& entry);
    // The controller of a freshly spawned instance, or null (with the message logged and the
    // instance handed back) when the pool had none to give.
    template <typename TController>
    TController* Take(engine::ObjectPool* pool, std::string_view templateId, engine::Vector3 position,
                      const char* failure);
    void Return(engine::ObjectPool* pool, BaseBehaviour& unit);
    engine::Routine RegisterEnemyAfter(EnemyBaseController& enemy, float delay);
    engine::Routine ReturnEnemyAfter(EnemyBaseController& enemy, float delay);

    const TemplateLibrary* _templates;
    engine::ObjectPool* _bulletsPool = nullptr;
    engine::ObjectPool* _towersPool = nullptr;
    engine::ObjectPool* _abilitiesPool = nullptr;
    engine::ObjectPool* _boostersPool = nullptr;
    engine::ObjectPool* _enemiesPool = nullptr;
    UnitsManager* _unitsManager = nullptr;
    UnitSpecsCatalog _unitSpecs;
    AbilitySpecsCatalog _abilitySpecs;
};

} // namespace gridhold
