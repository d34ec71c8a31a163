#pragma once

#include "engine/core/Event.h"
#include "engine/core/Vector.h"

#include <string_view>

namespace gridhold {

class AbilityBaseController;
class AbilitySpecsCatalog;
class BoosterBaseController;
class EnemyBaseController;
class PenetrativeBulletController;
class RocketController;
class SimpleBulletController;
class TowerBaseController;
class UnitSpecsCatalog;

// What a level's units ask of its spawn pools. Every spawn registers the new object with the
// units registry and every despawn unregisters it. The pools themselves (the units pool) live
// with the level controller; towers, enemies, waves and abilities see only this.
class IUnitsPool {
public:
    // Raised after a tower is spawned and registered, and after one is despawned and unregistered.
    engine::Event<TowerBaseController&> OnTowerSpawned;
    engine::Event<TowerBaseController&> OnTowerDespawned;
    // Raised after an enemy is respawned and, unless its spawn is delayed, registered.
    engine::Event<EnemyBaseController&> OnEnemySpawned;

    // The level's tower statistics.
    virtual UnitSpecsCatalog& GetUnitSpecs() = 0;
    // The level's ability statistics.
    virtual AbilitySpecsCatalog& GetAbilitySpecs() = 0;

    virtual TowerBaseController* SpawnTower(std::string_view templateId, engine::Vector3 position) = 0;
    virtual void DespawnTower(TowerBaseController& tower) = 0;

    virtual EnemyBaseController* SpawnEnemy(std::string_view templateId, engine::Vector3 position) = 0;
    // The enemy is respawned at once but joins the registry only after `delay` seconds of game
    // time; until then it is neither updated nor targeted.
    virtual EnemyBaseController* SpawnEnemyWithDelay(std::string_view templateId, engine::Vector3 position,
                                                     float delay) = 0;
    virtual void DespawnEnemy(EnemyBaseController& enemy) = 0;
    // The enemy leaves play at once but stays visible (a death or arrival animation) and goes
    // back to its pool after `delay` seconds of game time.
    virtual void DespawnEnemyWithDelay(EnemyBaseController& enemy, float delay) = 0;
    virtual bool IsSpawned(const EnemyBaseController& enemy) const = 0;

    // Abilities and boosters are placed at the origin.
    virtual AbilityBaseController* SpawnAbility(std::string_view templateId) = 0;
    virtual void DespawnAbility(AbilityBaseController& ability) = 0;
    virtual BoosterBaseController* SpawnBooster(std::string_view templateId) = 0;
    virtual void DespawnBooster(BoosterBaseController& booster) = 0;

    virtual SimpleBulletController* SpawnSimpleBullet(std::string_view templateId, engine::Vector3 position) = 0;
    virtual RocketController* SpawnRocket(std::string_view templateId, engine::Vector3 position) = 0;
    virtual PenetrativeBulletController* SpawnPenetrativeBullet(std::string_view templateId,
                                                                engine::Vector3 position) = 0;
    virtual void DespawnSimpleBullet(SimpleBulletController& bullet) = 0;
    virtual void DespawnRocket(RocketController& rocket) = 0;
    virtual void DespawnPenetrativeBullet(PenetrativeBulletController& bullet) = 0;

protected:
    IUnitsPool() = default;
    ~IUnitsPool() = default;
};

} // namespace gridhold
