/*
 * Spawns and despawns a level's units through five object pools and keeps the units manager's
 * lists in step with them. Init prepares the statistics, builds the pools from a plan and stores
 * the manager, so it has to run before the first spawn. A spawn takes an instance from its pool,
 * resets it and registers it, while a despawn hands it back and unregisters it. Delayed enemies go
 * through routines that wait before the second half of that work. Before Init, spawns log an error
 * and return null, and despawns do nothing.
 */
#include "game/level/UnitsPool.h"

#include "content/levels/Side.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/BoosterBaseController.h"
#include "game/app/AppServices.h"
#include "game/common/TemplateLibrary.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/UnitsManager.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/RocketController.h"
#include "game/towers/SimpleBulletController.h"
#include "game/towers/TowerBaseController.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/LevelWorld.h"

namespace gridhold {

// Keeps a pointer to the library, so the library has to outlive this object.
UnitsPool::UnitsPool(const TemplateLibrary& templates) : _templates(&templates) {}

void UnitsPool::InitOnCreate()
{
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Register(static_cast<IUnitsPool&>(*this));
    }
}

void UnitsPool::OnDestroy()
{
    if (LevelWorld* world = LevelWorld::Of(*this)) {
        world->Unregister(static_cast<const IUnitsPool&>(*this));
    }
}

void UnitsPool::Init(UnitsManager& unitsManager, const IEnemyWaveCounts& scenario)
{
    LevelWorld* world = LevelWorld::Of(*this);
    const Side* side = world != nullptr ? world->Context().GetSide() : nullptr;
    if (side == nullptr) {
        engine::Log::Error("The current campaign has no side to build the pools for!");
    } else {
        PrepareSpecs(*side);
    }
    // Without a side an empty plan is used, so the pools and the manager pointer are still set.
    Init(unitsManager, side != nullptr ? UnitsPoolPlan::ForSide(*side, scenario) : UnitsPoolPlan {});
}

void UnitsPool::PrepareSpecs(const Side& side)
{
    LevelWorld* world = LevelWorld::Of(*this);
    // Research is null when there is no level world, and both catalogs receive it as it is.
    const CampaignProgress* research = world != nullptr ? world->App().GetCampaignProgress(world->Context()) : nullptr;
    _unitSpecs.SetUpgradeStates(research);
    for (const Unit* unit : side.DefenseUnits()) {
        _unitSpecs.PrepareSpecs(*unit);
    }
    // Ability objects read their specifications when the pools create them.
    _abilitySpecs.PrepareSpecs(side.SpecialUnits(), research);
}

void UnitsPool::Init(UnitsManager& unitsManager, const UnitsPoolPlan& plan)
{
    _unitsManager = &unitsManager;
    _towersPool = &CreatePool("Towers", plan.Towers);
    // Starts empty and is filled entry by entry so that a repeated template can be caught: the
    // first entry counts and a later one logs a warning. ForSide merges bullet amounts already, so
    // this concerns plans built elsewhere.
    _bulletsPool = &CreatePool("Bullets", {});
    for (const UnitsPoolPlan::Entry& entry : plan.Bullets) {
        if (_bulletsPool->HasTemplate(entry.Template)) {
            engine::Log::Warning("Bullet pool for {0} already exists!", entry.Template);
        } else {
            AddEntry(*_bulletsPool, entry);
        }
    }
    _abilitiesPool = &CreatePool("Abilities", plan.Abilities);
    _boostersPool = &CreatePool("Boosters", plan.Boosters);
    _enemiesPool = &CreatePool("Enemies", plan.Enemies);
}

// The pool is a component of this object's scene object, so the pool pointers kept here own
// nothing.
engine::ObjectPool& UnitsPool::CreatePool(const char* name, const std::vector<UnitsPoolPlan::Entry>& entries)
{
    // Instances stay at the scene's root: spawned units move freely over the map.
    auto& pool = CachedSceneObject().AddComponent<engine::ObjectPool>(name, false);
    for (const UnitsPoolPlan::Entry& entry : entries) {
        AddEntry(pool, entry);
    }
    return pool;
}

void UnitsPool::AddEntry(engine::ObjectPool& pool, const UnitsPoolPlan::Entry& entry)
{
    const engine::Template* recipe = _templates->Find(entry.Template);
    // An unknown template is logged and left out while the rest of the plan is still built.
    if (recipe == nullptr) {
        engine::Log::Error("Template {0} is not known!", entry.Template);
        return;
    }
    pool.AddTemplate(*recipe, entry.Preload);
}

// Fails in three ways: no pool because Init has not run, no instance from the pool, or an instance
// without the requested controller. The result is null in each case, so callers check it before
// using the unit.
template <typename TController>
TController* UnitsPool::Take(engine::ObjectPool* pool, std::string_view templateId, engine::Vector3 position,
                             const char* failure)
{
    engine::Node* node = pool != nullptr ? pool->Spawn(templateId, position) : nullptr;
    TController* unit = node != nullptr ? node->GetSceneObject().GetComponent<TController>() : nullptr;
    if (unit == nullptr) {
        // The caller sees just null and could not return this instance itself, so it would stay
        // spawned.
        if (node != nullptr) {
            pool->Despawn(node->GetSceneObject());
        }
        engine::Log::Write(engine::LogLevel::Error, failure);
    }
    return unit;
}

void UnitsPool::Return(engine::ObjectPool* pool, BaseBehaviour& unit)
{
    if (pool != nullptr) {
        pool->Despawn(unit.CachedSceneObject());
    }
}

TowerBaseController* UnitsPool::SpawnTower(std::string_view templateId, engine::Vector3 position)
{
    auto* tower = Take<TowerBaseController>(_towersPool, templateId, position, "No tower in the pool!");
    if (tower != nullptr) {
        // The reset comes before registration and the event last, so listeners find the tower
        // already in the manager's lists.
        tower->Respawn();
        _unitsManager->AddTower(*tower);
        OnTowerSpawned.Raise(*tower);
    }
    return tower;
}

// RemoveTower reads the tower's type after the pool has taken it back, so the pooled object has to
// stay alive past Return. Listeners are told once the tower is out of the lists.
void UnitsPool::DespawnTower(TowerBaseController& tower)
{
    if (_unitsManager == nullptr) {
        return;
    }
    tower.Despawn();
    Return(_towersPool, tower);
    _unitsManager->RemoveTower(tower);
    OnTowerDespawned.Raise(tower);
}

EnemyBaseController* UnitsPool::SpawnEnemy(std::string_view templateId, engine::Vector3 position)
{
    auto* enemy = Take<EnemyBaseController>(_enemiesPool, templateId, position, "No enemy in the pool!");
    if (enemy != nullptr) {
        enemy->OnRespawn();
        _unitsManager->AddEnemy(*enemy);
        OnEnemySpawned.Raise(*enemy);
    }
    return enemy;
}

// The event and the return value come at once, but the enemy joins the manager after the delay.
// With a delay of 2 it stands in the scene for two seconds without being updated by Process or
// found by FindNearestEnemyWithDelta.
EnemyBaseController* UnitsPool::SpawnEnemyWithDelay(std::string_view templateId, engine::Vector3 position, float delay)
{
    auto* enemy = Take<EnemyBaseController>(_enemiesPool, templateId, position, "No enemy in the pool!");
    if (enemy != nullptr) {
        enemy->OnRespawn();
        StartRoutine(RegisterEnemyAfter(*enemy, delay));
        OnEnemySpawned.Raise(*enemy);
    }
    return enemy;
}

engine::Routine UnitsPool::RegisterEnemyAfter(EnemyBaseController& enemy, float delay)
{
    co_await engine::WaitSeconds(delay);
    // An enemy handed back meanwhile must not join play from its pool.
    if (IsSpawned(enemy)) {
        _unitsManager->AddEnemy(enemy);
    }
}

// RemoveEnemy ignores an enemy it does not hold, so one still waiting to join can be despawned
// too; RegisterEnemyAfter checks for that when its wait ends.
void UnitsPool::DespawnEnemy(EnemyBaseController& enemy)
{
    if (_unitsManager == nullptr) {
        return;
    }
    _unitsManager->RemoveEnemy(enemy);
    Return(_enemiesPool, enemy);
    enemy.OnDespawn();
}

// The enemy leaves play at once but goes back to its pool after the delay, so meanwhile it stays
// spawned without updates from Process.
void UnitsPool::DespawnEnemyWithDelay(EnemyBaseController& enemy, float delay)
{
    if (_unitsManager == nullptr) {
        return;
    }
    _unitsManager->RemoveEnemy(enemy);
    StartRoutine(ReturnEnemyAfter(enemy, delay));
}

engine::Routine UnitsPool::ReturnEnemyAfter(EnemyBaseController& enemy, float delay)
{
    co_await engine::WaitSeconds(delay);
    Return(_enemiesPool, enemy);
    enemy.OnDespawn();
}

// Before Init there is no enemy pool, and nothing counts as spawned.
bool UnitsPool::IsSpawned(const EnemyBaseController& enemy) const
{
    return _enemiesPool != nullptr && _enemiesPool->IsSpawned(enemy.CachedSceneObject());
}

// Abilities and boosters take no position and are spawned at the default one; no event is raised
// for them here.
AbilityBaseController* UnitsPool::SpawnAbility(std::string_view templateId)
{
    auto* ability = Take<AbilityBaseController>(_abilitiesPool, templateId, {}, "No ability in the pool!");
    if (ability != nullptr) {
        ability->Respawn();
        _unitsManager->AddAbility(*ability);
    }
    return ability;
}

void UnitsPool::DespawnAbility(AbilityBaseController& ability)
{
    if (_unitsManager == nullptr) {
        return;
    }
    Return(_abilitiesPool, ability);
    _unitsManager->RemoveAbility(ability);
}

BoosterBaseController* UnitsPool::SpawnBooster(std::string_view templateId)
{
    auto* booster = Take<BoosterBaseController>(_boostersPool, templateId, {}, "No booster in the pool!");
    if (booster != nullptr) {
        booster->Respawn();
        _unitsManager->AddBooster(*booster);
    }
    return booster;
}

void UnitsPool::DespawnBooster(BoosterBaseController& booster)
{
    if (_unitsManager == nullptr) {
        return;
    }
    Return(_boostersPool, booster);
    _unitsManager->RemoveBooster(booster);
}

// The three bullet kinds share one pool, and the requested controller type decides whether a
// template's instance is accepted.
SimpleBulletController* UnitsPool::SpawnSimpleBullet(std::string_view templateId, engine::Vector3 position)
{
    auto* bullet = Take<SimpleBulletController>(_bulletsPool, templateId, position, "No simple bullet in the pool!");
    if (bullet != nullptr) {
        bullet->Respawn();
        _unitsManager->AddBullet(*bullet);
    }
    return bullet;
}

RocketController* UnitsPool::SpawnRocket(std::string_view templateId, engine::Vector3 position)
{
    auto* rocket = Take<RocketController>(_bulletsPool, templateId, position, "No rocket in the pool!");
    if (rocket != nullptr) {
        rocket->Respawn();
        _unitsManager->AddRocket(*rocket);
    }
    return rocket;
}

PenetrativeBulletController* UnitsPool::SpawnPenetrativeBullet(std::string_view templateId, engine::Vector3 position)
{
    auto* bullet = Take<PenetrativeBulletController>(_bulletsPool, templateId, position,
                                                     "No penetrative bullet in the pool!");
    if (bullet != nullptr) {
        bullet->Respawn();
        // The argument's type picks the overload that fills the penetrative list and resets the
        // bullet in the reach passes.
        _unitsManager->AddBullet(*bullet);
    }
    return bullet;
}

void UnitsPool::DespawnSimpleBullet(SimpleBulletController& bullet)
{
    if (_unitsManager == nullptr) {
        return;
    }
    Return(_bulletsPool, bullet);
    _unitsManager->RemoveBullet(bullet);
}

void UnitsPool::DespawnRocket(RocketController& rocket)
{
    if (_unitsManager == nullptr) {
        return;
    }
    Return(_bulletsPool, rocket);
    _unitsManager->RemoveRocket(rocket);
}

void UnitsPool::DespawnPenetrativeBullet(PenetrativeBulletController& bullet)
{
    if (_unitsManager == nullptr) {
        return;
    }
    Return(_bulletsPool, bullet);
    _unitsManager->RemoveBullet(bullet);
}

} // namespace gridhold
