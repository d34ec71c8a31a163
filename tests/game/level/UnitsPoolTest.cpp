/*
 * Drives the units pool through its life: preloading from a plan, spawning, delayed spawning and
 * despawning, failed requests and replacement by a newer pool. The fixture registers small test
 * doubles as templates, and most tests then call InitPool before they spawn. The outcome is read
 * from two sides, the pool's own view of what is spawned and the units manager's lists of what is
 * in play. These can differ on purpose while a delay runs, and several tests pin down exactly that
 * gap.
 */
#include "game/level/UnitDoubles.h"

#include "engine/core/HeadlessPlatform.h"
#include "engine/core/Log.h"
#include "engine/pool/ObjectPool.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace gridhold;
using namespace gridhold::test;
using engine::LogLevel;
using engine::Vector3;

namespace {

// Makes a template builder that adds a TUnit to the root and then lets configure adjust it. The
// function pointer is captured by value because the builder runs later, when an instance is built.
// Null leaves the double with its defaults.
template <typename TUnit>
engine::Template::Builder Unit(void (*configure)(TUnit&) = nullptr)
{
    return [configure](engine::SceneObject& root) {
        TUnit& unit = root.AddComponent<TUnit>();
        if (configure != nullptr) {
            configure(unit);
        }
    };
}

class UnitsPoolTest : public ::testing::Test, protected LevelFixture {
protected:
    // Only registers templates and sets up the manager. The pools are left to each test, so one
    // can use its own plan and another can spawn before there are pools.
    UnitsPoolTest()
    {
        templates.Add("Gun", Unit<TestTower>());
        templates.Add("AntiAir", Unit<TestTower>([](TestTower& tower) { tower.Target = EnemyType::Air; }));
        templates.Add("Car", Unit<TestEnemy>());
        templates.Add("Plane", Unit<TestEnemy>([](TestEnemy& enemy) { enemy.Kind = EnemyType::Air; }));
        templates.Add("Bullet", Unit<TestBullet>());
        templates.Add("Rocket", Unit<TestRocket>());
        templates.Add("Piercer", Unit<TestPenetrativeBullet>());
        templates.Add("Strike", Unit<TestAbility>());
        templates.Add("Bomb", Unit<TestBooster>());
        units->Init(16, 8);
    }

    void InitPool()
    {
        UnitsPoolPlan plan;
        plan.Towers = {{"Gun", 2}, {"AntiAir", 1}};
        // Simple bullets, rockets and piercing bullets share one list and therefore one pool,
        // \"Bullets\".
        plan.Bullets = {{"Bullet", 3}, {"Rocket", 1}, {"Piercer", 1}};
        plan.Abilities = {{"Strike", 1}};
        plan.Boosters = {{"Bomb", 3}};
        plan.Enemies = {{"Car", 8}, {"Plane", 2}};
        pool->Init(*units, plan);
    }

    // Dereferences the result at once, so call it only after the pool's Init has made the named
    // pool.
    engine::ObjectPool& PoolNamed(const char* name) { return *engine::ObjectPool::Find(engine, name); }

    static bool Contains(const auto& list, const auto* unit)
    {
        return std::find(list.begin(), list.end(), unit) != list.end();
    }

    // A tower is listed by what it targets, so both lists are searched and the caller need not
    // know which applies.
    bool IsRegistered(const TowerBaseController& tower) const
    {
        return Contains(units->GetActiveGroundTowers(), &tower) || Contains(units->GetActiveAirTowers(), &tower);
    }

    engine::HeadlessPlatform platform;
};

} // namespace

TEST_F(UnitsPoolTest, InitPreloadsEveryPoolOfThePlan)
{
    engine::LogCapture log;
    UnitsPoolPlan plan;
    plan.Towers = {{"Gun", 2}, {"Missing", 4}};
    // The second Bullet entry is refused with a warning and not added to the first, so the pool
    // holds 3 + 1 = 4 instances, not 9.
    plan.Bullets = {{"Bullet", 3}, {"Rocket", 1}, {"Bullet", 5}};
    plan.Abilities = {{"Strike", 1}};
    plan.Boosters = {{"Bomb", 3}};
    plan.Enemies = {{"Car", 8}, {"Plane", 2}};
    pool->Init(*units, plan);

    EXPECT_EQ(PoolNamed("Towers").GetInstanceCount(), 2);
    EXPECT_EQ(PoolNamed("Bullets").GetInstanceCount(), 4);
    EXPECT_EQ(PoolNamed("Abilities").GetInstanceCount(), 1);
    EXPECT_EQ(PoolNamed("Boosters").GetInstanceCount(), 3);
    EXPECT_EQ(PoolNamed("Enemies").GetInstanceCount(), 10);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bullet pool for Bullet already exists!"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template Missing is not known!"));
    for (const char* name : {"Towers", "Bullets", "Abilities", "Boosters", "Enemies"}) {
        // The five object pools sit on the same scene object as the units pool.
        EXPECT_EQ(&PoolNamed(name).GetSceneObject(), &pool->GetSceneObject()) << name;
    }
}

TEST_F(UnitsPoolTest, ATowerIsRespawnedAndRegisteredBeforeItIsAnnounced)
{
    InitPool();
    int announced = 0;
    auto spawned = pool->OnTowerSpawned.Subscribe([&](TowerBaseController& tower) {
        ++announced;
        // Checked inside the handler, so this sees the tower as a subscriber does: already
        // respawned and already listed. Checks made after SpawnTower returned could not tell the
        // order.
        EXPECT_EQ(dynamic_cast<TestTower&>(tower).Respawns, 1);
        EXPECT_TRUE(IsRegistered(tower));
    });
    auto despawned = pool->OnTowerDespawned.Subscribe([&](TowerBaseController& tower) {
        ++announced;
        EXPECT_EQ(dynamic_cast<TestTower&>(tower).Despawns, 1);
        // By the time of the announcement the tower is switched off and out of the lists, so a
        // subscriber can't find it in play.
        EXPECT_FALSE(tower.CachedSceneObject().IsActiveSelf());
        EXPECT_FALSE(IsRegistered(tower));
    });

    TowerBaseController* tower = pool->SpawnTower("Gun", {2, 3, 0});
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->CachedNode().GetPosition(), (Vector3 {2, 3, 0}));
    pool->DespawnTower(*tower);
    EXPECT_EQ(announced, 2);

    TowerBaseController* antiAir = pool->SpawnTower("AntiAir", {});
    ASSERT_NE(antiAir, nullptr);
    EXPECT_TRUE(Contains(units->GetActiveAirTowers(), antiAir));
    // One spawn and one despawn made 2, and the second tower's spawn makes 3. Its own respawn
    // count is 1 as well, so the same handler fits it.
    EXPECT_EQ(announced, 3);
}

TEST_F(UnitsPoolTest, EnemiesJoinTheirListOnSpawnAndLeaveItOnDespawn)
{
    InitPool();
    auto* car = dynamic_cast<TestEnemy*>(pool->SpawnEnemy("Car", {1, 0, 0}));
    auto* plane = dynamic_cast<TestEnemy*>(pool->SpawnEnemy("Plane", {}));
    ASSERT_NE(car, nullptr);
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(car->Respawns, 1);
    // Whole lists are compared, which also shows that the plane is not among the ground enemies
    // and the car not among the air ones.
    EXPECT_EQ(units->GetActiveEnemies(), (UnitsManager::Enemies {car}));
    EXPECT_EQ(units->GetActiveAirEnemies(), (UnitsManager::Enemies {plane}));
    EXPECT_TRUE(pool->IsSpawned(*car));

    pool->DespawnEnemy(*car);
    EXPECT_TRUE(units->GetActiveEnemies().empty());
    EXPECT_FALSE(pool->IsSpawned(*car));
    EXPECT_EQ(car->Despawns, 1);
}

TEST_F(UnitsPoolTest, ADelayedEnemyJoinsPlayOnlyOnceItsDelayHasPassedInGameTime)
{
    InitPool();
    auto* car = dynamic_cast<TestEnemy*>(pool->SpawnEnemyWithDelay("Car", {}, 0.25f));
    ASSERT_NE(car, nullptr);
    EXPECT_EQ(car->Respawns, 1) << "respawned at once";
    EXPECT_TRUE(units->GetActiveEnemies().empty());

    // 0.2 of the 0.25 seconds pass here. The paused second below adds nothing, and the last 0.06
    // brings game time to 0.26, just past the delay.
    platform.RunSeconds(engine, 0.2);
    EXPECT_TRUE(units->GetActiveEnemies().empty());
    engine.GetTime().SetTimeScale(0.0f);
    platform.RunSeconds(engine, 1.0);
    EXPECT_TRUE(units->GetActiveEnemies().empty()) << "a pause holds it back";
    engine.GetTime().SetTimeScale(1.0f);
    platform.RunSeconds(engine, 0.06);
    EXPECT_EQ(units->GetActiveEnemies(), (UnitsManager::Enemies {car}));
}

TEST_F(UnitsPoolTest, ADelayedEnemyHandedBackBeforeItsDelayNeverJoinsPlay)
{
    InitPool();
    EnemyBaseController* car = pool->SpawnEnemyWithDelay("Car", {}, 0.1f);
    ASSERT_NE(car, nullptr);
    pool->DespawnEnemy(*car);
    // Runs well past the 0.1 second delay, so a join still pending after the despawn would show up
    // in the list.
    platform.RunSeconds(engine, 0.5);
    EXPECT_TRUE(units->GetActiveEnemies().empty());
}

TEST_F(UnitsPoolTest, ADelayedDespawnLeavesPlayAtOnceAndThePoolLater)
{
    InitPool();
    auto* car = dynamic_cast<TestEnemy*>(pool->SpawnEnemy("Car", {}));
    ASSERT_NE(car, nullptr);
    pool->DespawnEnemyWithDelay(*car, 0.5f);
    EXPECT_TRUE(units->GetActiveEnemies().empty());
    // At 0.4 of 0.5 seconds the enemy is out of the manager's list but still held as spawned.
    // Another 0.2 passes the delay, and only then is it despawned.
    platform.RunSeconds(engine, 0.4);
    EXPECT_TRUE(pool->IsSpawned(*car)) << "still shown for its animation";
    EXPECT_EQ(car->Despawns, 0);
    platform.RunSeconds(engine, 0.2);
    EXPECT_FALSE(pool->IsSpawned(*car));
    EXPECT_EQ(car->Despawns, 1);
}

TEST_F(UnitsPoolTest, AbilitiesBoostersAndBulletsAreRespawnedAndRegistered)
{
    InitPool();
    // The car stands at the origin, where the piercer is spawned too, so the empty reach checked
    // below is not for want of an enemy there.
    pool->SpawnEnemy("Car", {});
    auto* strike = dynamic_cast<TestAbility*>(pool->SpawnAbility("Strike"));
    auto* bomb = dynamic_cast<TestBooster*>(pool->SpawnBooster("Bomb"));
    auto* bullet = dynamic_cast<TestBullet*>(pool->SpawnSimpleBullet("Bullet", {1, 1, 0}));
    auto* rocket = dynamic_cast<TestRocket*>(pool->SpawnRocket("Rocket", {}));
    auto* piercer = dynamic_cast<TestPenetrativeBullet*>(pool->SpawnPenetrativeBullet("Piercer", {}));
    // A failed spawn and a unit of the wrong type both end as null here, so this one check guards
    // the dereferences that follow.
    ASSERT_TRUE(strike && bomb && bullet && rocket && piercer);
    for (const int respawns : {strike->Respawns, bomb->Respawns, bullet->Respawns, rocket->Respawns, piercer->Respawns}) {
        EXPECT_EQ(respawns, 1);
    }
    EXPECT_EQ(strike->CachedNode().GetPosition(), Vector3 {});
    EXPECT_EQ(bullet->CachedNode().GetPosition(), (Vector3 {1, 1, 0}));
    EXPECT_EQ(piercer->InReach().Size(), 0u) << "a new bullet touches nothing yet";

    Journal calls;
    // All five units write to one journal, which records the order across them. It is attached
    // after spawning, so it starts with the manager's update.
    const auto journal = [&calls](auto* unit, const char* name) {
        unit->Calls = &calls;
        unit->Name = name;
    };
    journal(strike, "strike");
    journal(bomb, "bomb");
    journal(bullet, "bullet");
    journal(rocket, "rocket");
    journal(piercer, "piercer");
    units->Process();
    // The units were spawned as strike, bomb, bullet, rocket, piercer. The order here is
    // different, so it comes from the manager's processing by kind and not from the order of
    // registration.
    EXPECT_EQ(calls, (Journal {"update rocket", "update bullet", "update piercer", "update strike", "update bomb"}));

    pool->DespawnAbility(*strike);
    pool->DespawnBooster(*bomb);
    pool->DespawnSimpleBullet(*bullet);
    pool->DespawnRocket(*rocket);
    pool->DespawnPenetrativeBullet(*piercer);
    // Emptied after the despawns, so only an update in the second pass could put something in it.
    calls.clear();
    units->Process();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(PoolNamed("Bullets").GetSpawnedCount(), 0);
    EXPECT_EQ(PoolNamed("Abilities").GetSpawnedCount() + PoolNamed("Boosters").GetSpawnedCount(), 0);
}

TEST_F(UnitsPoolTest, ASpawnThePoolCannotServeLogsItsMessageAndGivesNothing)
{
    const auto expectFailure = [](auto spawn, const char* message) {
        // A new capture for each call keeps a message logged by an earlier spawn from satisfying
        // this one.
        engine::LogCapture log;
        EXPECT_EQ(spawn(), nullptr) << message;
        EXPECT_TRUE(log.Contains(LogLevel::Error, message));
    };
    const auto everySpawn = [&](const char* name) {
        // Adds the template name to a failure, since the same eight checks run for two names.
        SCOPED_TRACE(name);
        expectFailure([&] { return pool->SpawnTower(name, {}); }, "No tower in the pool!");
        expectFailure([&] { return pool->SpawnEnemy(name, {}); }, "No enemy in the pool!");
        expectFailure([&] { return pool->SpawnEnemyWithDelay(name, {}, 1.0f); }, "No enemy in the pool!");
        expectFailure([&] { return pool->SpawnAbility(name); }, "No ability in the pool!");
        expectFailure([&] { return pool->SpawnBooster(name); }, "No booster in the pool!");
        expectFailure([&] { return pool->SpawnSimpleBullet(name, {}); }, "No simple bullet in the pool!");
        expectFailure([&] { return pool->SpawnRocket(name, {}); }, "No rocket in the pool!");
        expectFailure([&] { return pool->SpawnPenetrativeBullet(name, {}); }, "No penetrative bullet in the pool!");
    };
    everySpawn("Gun"); // before the pools exist
    InitPool();
    everySpawn("Unknown");

    // A template of another kind is handed straight back.
    expectFailure([&] { return pool->SpawnRocket("Bullet", {}); }, "No rocket in the pool!");
    // The Bullet template is found in the shared pool but is no rocket. A count of zero shows that
    // the rejected instance did not stay spawned.
    EXPECT_EQ(PoolNamed("Bullets").GetSpawnedCount(), 0);
}

TEST_F(UnitsPoolTest, OnlyTheRegisteredPoolLeavesTheWorldWhenDestroyed)
{
    EXPECT_EQ(world.Pool(), pool);
    engine::SceneObject& second = scene->CreateObject("Second");
    UnitsPool& newer = second.AddComponent<UnitsPool>(templates);
    // The newest pool takes over the world's registration as soon as it is added.
    EXPECT_EQ(world.Pool(), &newer);
    pool->GetSceneObject().Destroy();
    // A tick of zero seconds runs a frame without advancing time before the world is asked again.
    // The older pool's end must not clear the newer one's registration.
    engine.Tick(0.0);
    EXPECT_EQ(world.Pool(), &newer);
    second.Destroy();
    engine.Tick(0.0);
    EXPECT_EQ(world.Pool(), nullptr);
}
