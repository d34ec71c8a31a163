/*
 * Follows the speed of one tank under two freeze towers while one of them is upgraded and sold,
 * and until the tank leaves the range of the other.
 */
#include "TestTowerUnits.h"
#include "TowerTestLevel.h"

#include "game/enemies/EnemyBaseController.h"
#include "game/towers/FreezeTowerController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using test::TestTowerUnits;
using test::TowerTestLevel;

TEST(FreezeTowerTest, TheStrongestCoveringSlowHoldsAndAnUpgradeActsAtOnce)
{
    TowerTestLevel level {{TowerTestLevel::UnitFile("freeze", TestTowerUnits::Freeze())}};
    auto& strong = level.Build<FreezeTowerController>("freeze", {0.5f, 2.5f});
    strong.UpgradeTower();
    level.Build<FreezeTowerController>("freeze", {0.5f, -1.5f});
    EnemyBaseController& tank = level.Spawn("tank", 10.0f);
    level.Step();
    // The weaker tower alone gives 0.75, as the sale below shows. Multiplied, the two would give
    // 0.45.
    EXPECT_FLOAT_EQ(tank.SpeedRatio(), 0.6f);

    strong.UpgradeTower();
    // No step is run in between, so the upgrade itself must refresh the slow.
    EXPECT_FLOAT_EQ(tank.SpeedRatio(), 0.4f);

    level.Sell(strong);
    EXPECT_FLOAT_EQ(tank.SpeedRatio(), 0.75f);
    ASSERT_TRUE(level.Harness().RunUntil([&] { return tank.SpeedRatio() == 1.0f; }, 10.0)) << "it walks out of range";
}
