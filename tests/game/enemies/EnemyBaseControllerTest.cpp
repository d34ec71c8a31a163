/*
 * Drives single enemies through damage, slows, stuns, arrival at the base and teleport, and
 * compares their health, speed, events and presence in the active list with worked values. The
 * fixture builds the open field with the test enemies, and Spawn takes one from the units pool and
 * sets it on the straight path, so no wave is involved. Effects with a duration only run out when
 * the harness is stepped, which is why calls between two runs see the same instant. Waits are
 * slightly longer than the duration they cover, so that the last fixed step lies past it.
 */
#include "scenarios/TestScenes.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/enemies/FreezeTowerEffect.h"
#include "game/level/UnitsManager.h"
#include "game/level/UnitsPool.h"
#include "game/map/EnemyPath.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogLevel;

namespace {

class EnemyBaseControllerTest : public ::testing::Test {
protected:
    EnemyBaseControllerTest() { harness.BuildScene(test::TestScenes::Field()); }

    // An enemy placed at the start of the straight path, without a group.
    EnemyBaseController& Spawn(std::string_view id, float startDelta = 0.0f)
    {
        const EnemyPath& path = harness.GetPath("Main");
        // The enemy comes from the pool at the start point, but SetPath decides where it stands: a
        // positive start delta moves it that many seconds along the path.
        EnemyBaseController* enemy =
            harness.GetUnitsPool().SpawnEnemy(harness.GetEnemy(id).Template(), engine::Vector3(path.StartPoint().Point));
        EXPECT_NE(enemy, nullptr);
        enemy->SetPath(path, nullptr, startDelta);
        return *enemy;
    }

    test::LevelHarness harness {{test::TestScenes::Enemies()}};
};

} // namespace

TEST_F(EnemyBaseControllerTest, ShieldsAbsorbDamageByTypeAndPassTheOverflowToHealth)
{
    struct Hit {
        DamageType Type;
        float Damage;
        bool Critical;
    };
    struct Case {
        const char* Enemy;
        std::vector<Hit> Hits;
        float Health;
        float Shield;
    };
    // Expected values start from 100 health. In the first case 10 damage / 5 resistance is 2
    // shield damage, of which the shield of 1 absorbs half, so 5 reaches health. The critical hit
    // makes that 4, a quarter is absorbed and 7.5 gets through. For energy, 1 x 6 leaves 4 of 10
    // shield; the second hit overshoots by 2 of its 6, so a third of its 1 damage reaches health.
    const Case cases[] {
        // Firearm against a shield of 1 with resistance 5: 2 shield for the hit, 5 damage left.
        {"shield_1", {{DamageType::Firearm, 10, false}}, 95.0f, 0.0f},
        // A critical hit counts double against the shield; what is left over counts once.
        {"shield_1", {{DamageType::Firearm, 10, true}}, 92.5f, 0.0f},
        // Energy against a shield of 10 with multiplier 6.
        {"shield_10", {{DamageType::Energy, 1, false}}, 100.0f, 4.0f},
        {"shield_10", {{DamageType::Energy, 1, false}, {DamageType::Energy, 1, false}}, 100.0f - 1.0f / 3.0f, 0.0f},
        // A broken shield lets every later hit through unchanged.
        {"shield_1", {{DamageType::Firearm, 10, false}, {DamageType::Firearm, 10, true}}, 85.0f, 0.0f},
    };
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Enemy);
        EnemyBaseController& enemy = Spawn(testCase.Enemy);
        for (const Hit& hit : testCase.Hits) {
            // Hits land on the same enemy in order, so each meets the shield its predecessor left.
            // In the last case the second hit is critical yet costs only 10 health, as the
            // doubling applies to shields alone.
            enemy.TakeDamage(hit.Damage, hit.Type, hit.Critical);
        }
        EXPECT_NEAR(enemy.CurrentHealth(), testCase.Health, 1e-4f);
        EXPECT_NEAR(enemy.CurrentShield(), testCase.Shield, 1e-4f);
        EXPECT_EQ(enemy.HasActiveShield(), testCase.Shield > 0.0f);
    }
}

TEST_F(EnemyBaseControllerTest, ALaserMarkAmplifiesFirearmDamageOnlyUntilItRunsOut)
{
    EnemyBaseController& enemy = Spawn("tank");
    const float full = enemy.CurrentHealth();
    // A factor of 1.5 for 0.1 s: the firearm hit costs 10 x 1.5 = 15, while the energy hit that
    // follows costs its plain 10.
    enemy.AddTempDamageModifierEffect(1.5f, 0.1f);
    enemy.TakeDamage(10, DamageType::Firearm, false);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), full - 15.0f);
    enemy.TakeDamage(10, DamageType::Energy, false);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), full - 25.0f);

    engine::LogCapture log;
    // 0.12 s outlasts the 0.1 s mark, so the next firearm hit is back to 10 and the total loss is
    // 15 + 10 + 10 = 35.
    harness.RunSeconds(0.12);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reset temp damage mods"));
    enemy.TakeDamage(10, DamageType::Firearm, false);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), full - 35.0f);
}

TEST_F(EnemyBaseControllerTest, HealthLeftBelowTheThresholdCountsAsDeath)
{
    EnemyBaseController& enemy = Spawn("trooper");
    std::vector<std::string> events;
    const auto died = enemy.Died.Subscribe([&](EnemyBaseController&) { events.push_back("died"); });
    const auto disabled = enemy.Disabled().Subscribe([&](ITarget&) { events.push_back("disabled"); });
    // Leaves about 0.00005 health, which is treated as none: health is set to exactly zero and the
    // enemy dies instead of surviving on a rounding remainder.
    enemy.TakeDamage(enemy.CurrentHealth() - 0.00005f, DamageType::Energy, false);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 0.0f);
    EXPECT_FALSE(enemy.IsTargetAlive());
    // The order matters here: listeners of Died are told before those of Disabled.
    EXPECT_EQ(events, (std::vector<std::string> {"died", "disabled"}));
    EXPECT_TRUE(harness.World().Units().GetActiveEnemies().empty());
}

TEST_F(EnemyBaseControllerTest, TheStrongestSlowWinsAndAStunEndsOnTime)
{
    EnemyBaseController& enemy = Spawn("trooper");
    FreezeTowerEffect first;
    first.SetSpeedMultiplier(0.5f);
    FreezeTowerEffect second;
    second.SetSpeedMultiplier(0.7f);
    enemy.AddEffect(first);
    enemy.AddEffect(second);
    // Adding the same effect again must not stack it, neither in strength nor in count: the single
    // removal below is enough to end it.
    enemy.AddEffect(first);
    enemy.AddTempFreezeModifierEffect(0.6f, 1.0f);
    EXPECT_FLOAT_EQ(enemy.SpeedRatio(), 0.5f);
    enemy.RemoveEffect(first);
    // With 0.5 gone, the lowest of the remaining multipliers applies: the timed 0.6 beats the
    // tower's 0.7 until its second is over.
    EXPECT_FLOAT_EQ(enemy.SpeedRatio(), 0.6f);
    harness.RunSeconds(1.02);
    EXPECT_FLOAT_EQ(enemy.SpeedRatio(), 0.7f);

    // An EMP stun ends after its time even while a freeze tower still covers the enemy.
    enemy.FreezeForSeconds(0.5f);
    EXPECT_FLOAT_EQ(enemy.SpeedRatio(), 0.0f);
    const float stoppedAt = enemy.DistanceToBase();
    harness.RunSeconds(0.4);
    EXPECT_FLOAT_EQ(enemy.DistanceToBase(), stoppedAt);
    // Together with the 0.4 s before, 0.52 s have passed since the 0.5 s stun began, so the
    // tower's 0.7 applies again and the enemy has already moved a little.
    harness.RunSeconds(0.12);
    EXPECT_FLOAT_EQ(enemy.SpeedRatio(), 0.7f);
    EXPECT_LT(enemy.DistanceToBase(), stoppedAt);

    // A Tesla hit replaces a running stun: the enemy moves again at the Tesla's pace.
    enemy.RemoveEffect(second);
    enemy.FreezeForSeconds(5.0f);
    enemy.AddTempFreezeModifierEffect(0.6f, 1.0f);
    EXPECT_FLOAT_EQ(enemy.SpeedRatio(), 0.6f);
    EXPECT_FLOAT_EQ(enemy.RealSpeed(), 0.6f * enemy.DefaultSpeed());
}

TEST_F(EnemyBaseControllerTest, ReachingTheBaseHandsOverTheLeftOverTimeAndStops)
{
    // The trooper walks 1 unit a second; placed 0.007 short of the base, the next step of 0.02 s
    // arrives with 0.013 s to spare.
    EnemyBaseController& enemy = Spawn("trooper", 17.5f - 0.007f);
    // The path is 17.5 units long, from x = -10 to 7.5, so a start delta of 17.493 s at 1 unit a
    // second leaves 0.007.
    EXPECT_NEAR(enemy.DistanceToBase(), 0.007f, 1e-4f);
    // Starts at a value no arrival can report, so a handler that never ran fails the check below.
    float correction = -1.0f;
    const auto reached = enemy.ReachedTarget.Subscribe([&](EnemyBaseController&, float left) { correction = left; });
    harness.Step();
    EXPECT_NEAR(correction, 0.013f, 1e-4f);
    EXPECT_FALSE(enemy.IsTargetAlive());
    // The enemy stops exactly on the end point; the unused 0.013 s goes to the listener and does
    // not carry it past the base.
    EXPECT_FLOAT_EQ(enemy.GetNode().GetPosition().x, 7.5f);
    EXPECT_TRUE(harness.World().Units().GetActiveEnemies().empty());
}

TEST_F(EnemyBaseControllerTest, ATeleportedEnemyReportsTheTeleportAndLeavesAfterItsAnimation)
{
    EnemyBaseController& enemy = Spawn("shield_10");
    std::vector<std::string> events;
    // Subscribed to prove that it stays silent: a teleport ends in Disabled without ever counting
    // as a death.
    const auto died = enemy.Died.Subscribe([&](EnemyBaseController&) { events.push_back("died"); });
    const auto teleported = enemy.Teleported.Subscribe([&](EnemyBaseController&) { events.push_back("teleported"); });
    const auto disabled = enemy.Disabled().Subscribe([&](ITarget&) { events.push_back("disabled"); });
    enemy.Teleport();
    EXPECT_EQ(events, (std::vector<std::string> {"teleported", "disabled"}));
    EXPECT_TRUE(enemy.IsTargetTeleporting());
    // Disabled has already been raised, yet the enemy stays alive and spawned while its teleport
    // animation plays. Only afterwards does it go back to the pool, within the 1.1 s run below.
    EXPECT_TRUE(enemy.IsTargetAlive());
    harness.RunSeconds(1.1);
    EXPECT_FALSE(enemy.IsTargetAlive());
    EXPECT_FALSE(harness.GetUnitsPool().IsSpawned(enemy));
}
