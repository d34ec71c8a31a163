/*
 * Checks which object in range a gun tower aims at. Enemies are put on the road at chosen
 * distances from its start, and stepping the level brings them into the gun's list. By default the
 * gun settles on one enemy and keeps it; an object set with SetObjectToKill goes first, but only
 * while it is in range. Several checks run no step after a kill or a reset, so the gun must choose
 * again at once.
 */
#include "TestTowerUnits.h"
#include "TowerTestLevel.h"

#include "game/enemies/EnemyBaseController.h"
#include "game/map/MapObject.h"
#include "game/level/UnitsPool.h"
#include "game/towers/GunTowerController.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace gridhold;
using test::TestTowerUnits;
using test::TowerTestLevel;

namespace {

// Large enough that a single hit kills or destroys.
constexpr float Lethal = 1.0e6f;

// The gun at (0.5, 2.5) reaches the road from about x = -2 to x = 3; enemies start at x = -10.
class GunTargetingTest : public ::testing::Test {
protected:
    // Declared before the gun, which is built in it.
    TowerTestLevel level {{TowerTestLevel::UnitFile("gun", TestTowerUnits::Gun())}};
    GunTowerController& gun = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
};

} // namespace

TEST_F(GunTargetingTest, OfEnemiesEquallyNearTheBaseTheFirstToEnterIsTaken)
{
    // Both stand at x = 0, so distance cannot decide and the order of entry must.
    EnemyBaseController& first = level.SpawnHeld("tank", 10.0f);
    EnemyBaseController& second = level.SpawnHeld("tank", 10.0f);
    level.Step();
    EXPECT_EQ(gun.Enemies().size(), 2u);
    EXPECT_EQ(gun.TargetEnemy(), &first);
    EXPECT_EQ(gun.Target(), &first);

    first.TakeDamage(Lethal, DamageType::Energy, false);
    EXPECT_EQ(gun.Target(), &second);
    EXPECT_EQ(gun.Enemies().size(), 1u);
}

TEST_F(GunTargetingTest, TheTargetIsKeptUntilItGoesEvenWhenAnotherGetsNearerToTheBase)
{
    EnemyBaseController& held = level.SpawnHeld("tank", 9.5f);
    EnemyBaseController& runner = level.Spawn("trooper", 7.0f);
    // The held tank stands at x = -0.5 and the trooper starts at x = -3, still out of reach, so
    // the tank is taken first. The wait ends when the trooper is past it by half a unit, with both
    // in range.
    ASSERT_TRUE(level.Harness().RunUntil([&] { return runner.DistanceToBase() < held.DistanceToBase() - 0.5f; }, 5.0));
    EXPECT_EQ(gun.Enemies().size(), 2u);
    EXPECT_EQ(gun.Target(), &held);

    held.TakeDamage(Lethal, DamageType::Energy, false);
    EXPECT_EQ(gun.Target(), &runner);
}

TEST_F(GunTargetingTest, AForcedEnemyIsTakenOnceInRangeAndDroppedWithTheSelection)
{
    EnemyBaseController& held = level.SpawnHeld("tank", 10.0f);
    EnemyBaseController& forced = level.Spawn("trooper", 5.0f);
    level.Step();
    // The wish is remembered while the trooper is out of range at x = -5, and takes effect when it
    // comes in.
    gun.SetObjectToKill(&forced);
    EXPECT_EQ(gun.Target(), &held) << "the forced enemy is still out of range";

    ASSERT_TRUE(level.Harness().RunUntil([&] { return gun.Enemies().size() == 2; }, 5.0));
    EXPECT_EQ(gun.Target(), &forced);

    gun.ResetObjectToKill();
    EXPECT_EQ(gun.Target(), &held);
}

TEST_F(GunTargetingTest, AForcedEnemyThatLeavesPlayOutOfRangeDoesNotForceTheNextEnemyOfItsObject)
{
    // The pool hands the object of the enemy that left to the next enemy of its kind.
    const std::vector<std::pair<const char*, std::function<void(EnemyBaseController&)>>> endings {
        {"dies", [](EnemyBaseController& enemy) { enemy.TakeDamage(Lethal, DamageType::Energy, false); }},
        {"is despawned", [this](EnemyBaseController& enemy) { level.Harness().GetUnitsPool().DespawnEnemy(enemy); }},
        {"teleports", [](EnemyBaseController& enemy) { enemy.Teleport(); }},
    };
    EnemyBaseController& held = level.SpawnHeld("tank", 10.0f);
    UnitsPool& pool = level.Harness().GetUnitsPool();
    for (const auto& [ending, leave] : endings) {
        // Spawned at the start of the road, far out of reach, so the gun never has it in its list
        // before it leaves.
        EnemyBaseController& forced = level.SpawnHeld("trooper", 0.0f);
        level.Step();
        gun.SetObjectToKill(&forced);
        leave(forced);
        // Leaving may take some steps; the object can be handed out again only once the pool has
        // it back.
        ASSERT_TRUE(level.Harness().RunUntil([&] { return !pool.IsSpawned(forced); }, 5.0)) << ending;

        EnemyBaseController& next = level.Spawn("trooper", 7.0f);
        // The case means something only if the new trooper is the very object the gun was told to
        // kill.
        ASSERT_EQ(&next, &forced) << ending;
        ASSERT_TRUE(level.Harness().RunUntil([&] { return gun.Enemies().size() == 2; }, 5.0)) << ending;
        EXPECT_EQ(gun.Target(), &held) << "the forced enemy " << ending;
        // Clears the road for the next ending, so that again only the held tank is in range and
        // the trooper's object is free.
        next.TakeDamage(Lethal, DamageType::Energy, false);
        level.Harness().RunUntil([&] { return !pool.IsSpawned(next); }, 5.0);
    }
}

TEST_F(GunTargetingTest, AForcedMapObjectIsTakenOnlyWithinRangeUntilItIsDestroyed)
{
    EnemyBaseController& held = level.SpawnHeld("tank", 8.0f);
    level.Step();
    MapObject& bunker = level.Bunker();
    gun.SetObjectToKill(&bunker);
    EXPECT_EQ(gun.Target(), &held) << "the bunker is out of range";

    auto& near = level.Build<GunTowerController>("gun", {-2.5f, 2.5f});
    level.Step();
    near.SetObjectToKill(&bunker);
    EXPECT_EQ(near.Target(), &bunker);
    // The enemy choice is kept beside the forced bunker, so the gun has something to return to
    // when the bunker falls.
    EXPECT_EQ(near.TargetEnemy(), &held);

    bunker.TakeDamage(Lethal, DamageType::Energy, false);
    EXPECT_EQ(near.Target(), &held);
}
