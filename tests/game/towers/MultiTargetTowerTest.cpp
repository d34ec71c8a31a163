/*
 * Runs laser and tesla towers against enemies on the road and checks whom they hit and how hard.
 * Each test builds towers and spawns enemies through the fixture's level, then steps the
 * simulation and compares the target list, beams, health or log. Many enemies are held, so
 * distances stay fixed and only the tower's choice is under test. Entering range is checked after
 * a step, while forcing, killing and upgrading are checked straight after the call, because the
 * target list must already be right then.
 */
#include "TestTowerUnits.h"
#include "TowerTestLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/level/UnitsPool.h"
#include "game/map/MapObject.h"
#include "game/towers/LaserTowerController.h"
#include "game/towers/LineBasedLaser.h"
#include "game/towers/TeslaTowerController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;
using test::TestTowerUnits;
using test::TowerTestLevel;

namespace {

// Far above the health of the test enemies, so one hit kills.
constexpr float Lethal = 1.0e6f;

// The towers at (0.5, 2.5) reach the road from about x = -2 to x = 3; enemies start at x = -10.
class MultiTargetTowerTest : public ::testing::Test {
protected:
    // Copies the targets in slot order, so comparisons check the order as well as the members.
    static std::vector<const ITarget*> Targets(const LaserTowerController& laser)
    {
        const auto& targets = laser.Targets().CurrentTargets();
        return {targets.begin(), targets.end()};
    }

    // Hidden beams are children of the tower too, so the search result is filtered by IsShown.
    static int ShownBeams(const TowerBaseController& tower)
    {
        std::vector<LineBasedLaser*> beams;
        tower.CachedSceneObject().GetComponentsInChildren(beams);
        return static_cast<int>(std::count_if(beams.begin(), beams.end(), [](const LineBasedLaser* beam) { return beam->IsShown(); }));
    }

    TowerTestLevel level {{TowerTestLevel::UnitFile("laser", TestTowerUnits::Laser()),
                           TowerTestLevel::UnitFile("tesla", TestTowerUnits::Tesla())}};
};

} // namespace

TEST_F(MultiTargetTowerTest, AForcedEnemyEvictsTheTargetNearestToTheBaseAndFreedSlotsRefill)
{
    // laser_1 has two slots. Distances 9, 10 and 11 are about x = -1, 0 and 1, all in reach, so
    // only the slot count keeps an enemy out.
    auto& laser = level.Build<LaserTowerController>("laser", {0.5f, 2.5f});
    EnemyBaseController& last = level.SpawnHeld("tank", 9.0f);
    EnemyBaseController& middle = level.SpawnHeld("tank", 10.0f);
    level.Step();
    EnemyBaseController& first = level.SpawnHeld("tank", 11.0f);
    level.Step();
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&last, &middle})) << "a full pack takes no newcomer";

    // The pack is full, so the forced enemy takes the place of `middle`, which is further along
    // the road than `last`.
    laser.SetObjectToKill(&first);
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&last, &first}));
    EXPECT_EQ(laser.Targets().PriorityTarget(), &first);

    // No step follows the kill: the free slot is refilled within TakeDamage. `first` moves up and
    // `middle`, still in range, joins at the end.
    last.TakeDamage(Lethal, DamageType::Energy, false);
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&first, &middle}));
    middle.TakeDamage(Lethal, DamageType::Energy, false);
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&first})) << "no one is left to take the slot";

    // Released, it takes its slot back at once as an ordinary target.
    laser.ResetObjectToKill();
    EXPECT_FALSE(laser.Targets().HasPriorityTarget());
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&first}));
}

TEST_F(MultiTargetTowerTest, AForcedEnemyKilledOutOfRangeDoesNotForceTheNextEnemyOfItsObject)
{
    auto& laser = level.Build<LaserTowerController>("laser", {0.5f, 2.5f});
    EnemyBaseController& last = level.SpawnHeld("tank", 9.0f);
    EnemyBaseController& middle = level.SpawnHeld("tank", 10.0f);
    // Distance 0 is the start of the road at x = -10, far out of reach, so the order to kill it
    // can't be carried out yet.
    EnemyBaseController& forced = level.SpawnHeld("trooper", 0.0f);
    level.Step();
    laser.SetObjectToKill(&forced);
    forced.TakeDamage(Lethal, DamageType::Energy, false);
    UnitsPool& pool = level.Harness().GetUnitsPool();
    // The dead trooper must be back in the pool before the next spawn, or the pool could not hand
    // out the same object.
    ASSERT_TRUE(level.Harness().RunUntil([&] { return !pool.IsSpawned(forced); }, 5.0));

    EnemyBaseController& next = level.Spawn("trooper", 7.0f);
    // The test proves something only if the object is reused: an order remembered by address would
    // now fall on the new trooper.
    ASSERT_EQ(&next, &forced);
    // From distance 7, about x = -3, the trooper walks into reach. Three enemies known but two
    // targeted means it was seen and given no slot.
    ASSERT_TRUE(level.Harness().RunUntil([&] { return laser.Enemies().size() == 3; }, 5.0));
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&last, &middle})) << "the full pack takes the newcomer as any other";
    EXPECT_FALSE(laser.Targets().HasPriorityTarget());
}

TEST_F(MultiTargetTowerTest, ALaserBurnsItsDamagePerSecondStepByStepAndKeepsItsMark)
{
    EnemyBaseController& tank = level.SpawnHeld("tank", 10.0f);
    auto& laser = level.Build<LaserTowerController>("laser", {0.5f, 2.5f});
    level.Step();
    // Health is read after the laser has had a step to take the tank in, so the loop counts whole
    // steps of burning.
    const float start = tank.CurrentHealth();
    LogCapture log;
    for (int step = 1; step <= 25; ++step) {
        level.Step();
        // 20 damage a second over a step of 0.02 s is 0.4. The laser's own mark of 1.5 does not
        // raise it, which would give 0.6.
        EXPECT_NEAR(tank.CurrentHealth(), start - 0.4f * static_cast<float>(step), 1e-3f) << step;
    }
    EXPECT_NEAR(start - tank.CurrentHealth(), 10.0f, 1e-3f);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Reset temp damage mods")) << "every hit renews the mark";

    // The mark of 0.1 s runs out after the last hit.
    level.Sell(laser);
    // 0.12 s is six steps, one more than the five that the mark lasts.
    level.RunSeconds(0.12);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Reset temp damage mods"));
}

TEST_F(MultiTargetTowerTest, AKilledTargetIsReplacedInTheSameStep)
{
    auto& laser = level.Build<LaserTowerController>("laser", {0.5f, 2.5f});
    EnemyBaseController& a = level.SpawnHeld("tank", 9.0f);
    EnemyBaseController& b = level.SpawnHeld("tank", 10.0f);
    EnemyBaseController& c = level.SpawnHeld("tank", 11.0f);
    level.Step();
    level.Step();
    EXPECT_EQ(ShownBeams(laser), 2);
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&a, &b}));

    // `c` was in range without a slot, so it steps in at once, behind `b`.
    a.TakeDamage(Lethal, DamageType::Energy, false);
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&b, &c}));

    // A level with room for a third target fills the new slot at once.
    b.TakeDamage(Lethal, DamageType::Energy, false);
    // `d` and `e` stand at the same spot, so distance can't choose between them; the one spawned
    // first gets the free slot.
    EnemyBaseController& d = level.SpawnHeld("tank", 10.5f);
    EnemyBaseController& e = level.SpawnHeld("tank", 10.5f);
    level.Step();
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&c, &d}));
    // laser_2 raises the target count from 2 to 3, and `e` is taken without another step.
    laser.UpgradeTower();
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&c, &d, &e}));
}

TEST_F(MultiTargetTowerTest, ForcingAMapObjectOutOfRangeChangesNothing)
{
    auto& laser = level.Build<LaserTowerController>("laser", {0.5f, 2.5f});
    EnemyBaseController& tank = level.SpawnHeld("tank", 10.0f);
    level.Step();
    // The bunker at (-3.5, 3.5) is about 4.1 units from the tower, beyond its range of 3.
    laser.SetObjectToKill(&level.Bunker());
    EXPECT_EQ(Targets(laser), (std::vector<const ITarget*> {&tank}));
    EXPECT_FALSE(laser.Targets().HasPriorityTarget());
}

TEST_F(MultiTargetTowerTest, ATeslaSlowsWhatItShocks)
{
    EnemyBaseController& trooper = level.Spawn("trooper", 10.0f);
    level.Build<TeslaTowerController>("tesla", {0.5f, 2.5f});
    level.Step();
    // The first step lets the tesla take the trooper in. Reading health after it leaves exactly
    // one step to measure: 10 × 0.02 = 0.2.
    const float start = trooper.CurrentHealth();
    level.Step();
    EXPECT_FLOAT_EQ(trooper.SpeedRatio(), 0.5f);
    EXPECT_NEAR(trooper.CurrentHealth(), start - 10.0f * 0.02f, 1e-4f);
}
