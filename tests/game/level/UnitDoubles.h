#pragma once

// Small units that record what the registry and the pools ask of them.

#include "game/common/TestWorld.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "game/abilities/AbilityBaseController.h"
#include "game/abilities/BoosterBaseController.h"
#include "game/common/TemplateLibrary.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/RocketController.h"
#include "game/towers/SimpleBulletController.h"
#include "game/towers/TowerBaseController.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gridhold::test {

// Calls in the order they happened, across all units of a test.
using Journal = std::vector<std::string>;

// Name, journal and respawn/despawn counts shared by the doubles.
template <typename TBase>
class JournalingUnit : public TBase {
public:
    std::string Name;
    Journal* Calls = nullptr;
    int Respawns = 0;
    int Despawns = 0;

protected:
    void Record() const
    {
        if (Calls != nullptr) {
            Calls->push_back("update " + Name);
        }
    }
};

class TestEnemy : public JournalingUnit<EnemyBaseController> {
public:
    EnemyType Kind = EnemyType::Ground;
    std::function<void(TestEnemy&)> DuringUpdate;
    int Updates = 0;

    using EnemyBaseController::SetCollisionRadius;

    EnemyType Type() const override { return Kind; }
    void UpdateEnemy() override
    {
        ++Updates;
        Record();
        if (DuringUpdate) {
            DuringUpdate(*this);
        }
    }
    void OnRespawn() override { ++Respawns; }
    void OnDespawn() override { ++Despawns; }
    bool IsTargetAlive() const override { return true; }
    bool IsTargetTeleporting() const override { return false; }
    void TakeDamage(float, DamageType, bool) override {}
};

inline std::string NameOf(const EnemyBaseController& enemy)
{
    return dynamic_cast<const TestEnemy&>(enemy).Name;
}

class TestTower : public JournalingUnit<TowerBaseController> {
public:
    EnemyType Target = EnemyType::Ground;
    TowerType Kind = TowerType::Active;
    std::vector<std::string> Collisions;

    using TowerBaseController::SetRange;

    EnemyType TargetEnemyType() const override { return Target; }
    TowerType GetTowerType() const override { return Kind; }
    void EnterCollision(EnemyBaseController& enemy) override { Collisions.push_back("enter " + NameOf(enemy)); }
    void ExitCollision(EnemyBaseController& enemy) override { Collisions.push_back("exit " + NameOf(enemy)); }
    void UpdateTower() override { Record(); }
    void Respawn() override { ++Respawns; }
    void Despawn() override { ++Despawns; }
    // A test tower has a single level that costs nothing.
    int SellPrice() const override { return 0; }
    int CurrentUpgradePrice() const override { return 0; }
    bool IsMaxed() const override { return true; }
    bool IsUpgradeAvailable() const override { return false; }
    void UpgradeTower() override {}
};

class TestBullet : public JournalingUnit<SimpleBulletController> {
public:
    void UpdateBullet() override { Record(); }
    void Respawn() override { ++Respawns; }
};

class TestRocket : public JournalingUnit<RocketController> {
public:
    void UpdateBullet() override { Record(); }
    void Respawn() override { ++Respawns; }
};

class TestPenetrativeBullet : public JournalingUnit<PenetrativeBulletController> {
public:
    std::vector<std::string> Collisions;
    // The hit that uses the bullet up (1 = the first one).
    int UsedUpOnHit = 1000;
    int Hits = 0;

    using PenetrativeBulletController::SetBulletRadius;
    using PenetrativeBulletController::SetPreviousPoint;

    void UpdateBullet() override { Record(); }
    void Respawn() override { ++Respawns; }
    bool EnterCollision(EnemyBaseController& enemy) override
    {
        Collisions.push_back("enter " + NameOf(enemy));
        return ++Hits >= UsedUpOnHit;
    }
    void ExitCollision(EnemyBaseController& enemy) override { Collisions.push_back("exit " + NameOf(enemy)); }
};

class TestAbility : public JournalingUnit<AbilityBaseController> {
public:
    void UpdateAbility() override { Record(); }
    bool ApplyAbilityToTile(TileController&) override { return false; }
    void Respawn() override { ++Respawns; }
};

class TestBooster : public JournalingUnit<BoosterBaseController> {
public:
    void UpdateBooster() override { Record(); }
    bool ApplyBoosterToTile(TileController&) override { return false; }
    void Respawn() override { ++Respawns; }
};

// A level scene with its units registry and units pool on one object, as a level has them. Its
// world plays the campaign of the content, or nothing, with fresh progress in a scratch folder.
class LevelFixture {
public:
    explicit LevelFixture(const ContentDatabase* content = nullptr, const CampaignInfo* campaign = nullptr)
        : testWorld(content, campaign)
    {
        engine.SetWorld(&world);
        engine.GetScenes().RegisterBuilder("Level", [](engine::Scene&) {});
        scene = engine.GetScenes().LoadScene("Level");
        engine::SceneObject& gameplay = scene->CreateObject("Gameplay");
        units = &gameplay.AddComponent<UnitsManager>();
        pool = &gameplay.AddComponent<UnitsPool>(templates);
    }

    // A unit placed straight into the scene, outside any pool.
    template <typename TUnit>
    TUnit& Place(std::string name, engine::Vector3 position = {})
    {
        engine::SceneObject& object = scene->CreateObject(name);
        object.GetNode().SetPosition(position);
        TUnit& unit = object.AddComponent<TUnit>();
        unit.Name = std::move(name);
        return unit;
    }

    // Declared before the engine: the scene reaches it until it is gone.
    TestWorld testWorld;
    LevelWorld& world = testWorld.world;
    TemplateLibrary templates;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    UnitsManager* units = nullptr;
    UnitsPool* pool = nullptr;
};

} // namespace gridhold::test
