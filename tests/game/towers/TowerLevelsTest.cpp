/*
 * Checks how a gun moves through its three levels: its prices, the research gate, the visible
 * model and the return to the first level after a sale. The levels in the unit data are gun_1 to
 * gun_3, while CurrentLevel counts from 0. Each level has its own child object with its own turret
 * body, and an upgrade switches which child is active.
 */
#include "TestTowerUnits.h"
#include "TowerTestLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/towers/GunTowerController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;
using test::TestTowerUnits;
using test::TowerTestLevel;

namespace {

class TowerLevelsTest : public ::testing::Test {
protected:
    // Every level has a Body of its own, found by path under the tower. The level id must exist,
    // since the result of FindChild is used directly.
    static engine::Node& Body(const TowerBaseController& tower, const char* levelId)
    {
        return tower.CachedSceneObject().FindChild(std::string(levelId) + "/Body")->GetNode();
    }

    TowerTestLevel level {{TowerTestLevel::UnitFile("gun", TestTowerUnits::Gun())}};
};

} // namespace

TEST_F(TowerLevelsTest, PricesComeFromTheLevelsAndResearchGatesUpgrades)
{
    auto& gun = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
    EXPECT_EQ(gun.CurrentHealth(), 100);
    EXPECT_EQ(gun.SellPrice(), 40);
    // The upgrade price is the BuildPrice of the next level, here 90 from gun_2.
    EXPECT_EQ(gun.CurrentUpgradePrice(), 90);
    EXPECT_TRUE(gun.IsUpgradeAvailable());
    EXPECT_FALSE(gun.IsMaxed());

    gun.UpgradeTower();
    EXPECT_EQ(gun.CurrentLevel(), 1);
    // The sell price is replaced by that of the new level and not added up: 96, not 40 + 96.
    EXPECT_EQ(gun.SellPrice(), 96);
    EXPECT_EQ(gun.CurrentUpgradePrice(), 130);
    EXPECT_FALSE(gun.IsUpgradeAvailable()) << "the third level is not bought in the research tree";

    // The level controller checks only the money, so the last level can still be reached.
    gun.UpgradeTower();
    // With no next level the price is 0, so IsMaxed is what tells the end of the levels from a
    // free upgrade.
    EXPECT_EQ(gun.CurrentUpgradePrice(), 0);
    EXPECT_TRUE(gun.IsMaxed());
    EXPECT_FALSE(gun.IsUpgradeAvailable());

    LogCapture log;
    gun.UpgradeTower();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tower is already at max level!"));
    // The extra call only logs: level and sell price stay those of gun_3.
    EXPECT_EQ(gun.CurrentLevel(), 2);
    EXPECT_EQ(gun.SellPrice(), 170);
}

TEST_F(TowerLevelsTest, AnUpgradeShowsTheNextLevelWithTheTurretKeepingItsHeading)
{
    auto& gun = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
    // Any angle other than the resting 0 would do; it has to differ so that a heading carried over
    // can be told from a fresh one.
    Body(gun, "gun_1").SetRotation(37.0f);
    gun.UpgradeTower();

    EXPECT_FALSE(gun.CachedSceneObject().FindChild("gun_1")->IsActiveSelf());
    EXPECT_TRUE(gun.CachedSceneObject().FindChild("gun_2")->IsActiveSelf());
    EXPECT_FLOAT_EQ(Body(gun, "gun_2").GetRotation(), 37.0f);

    // Sold and built again, the tower starts at its first level, turret up.
    level.Sell(gun);
    auto& rebuilt = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
    EXPECT_EQ(rebuilt.CurrentLevel(), 0);
    EXPECT_TRUE(rebuilt.CachedSceneObject().FindChild("gun_1")->IsActiveSelf());
    EXPECT_FALSE(rebuilt.CachedSceneObject().FindChild("gun_2")->IsActiveSelf());
    // The heading of 37 must not survive the trip through the pool.
    EXPECT_FLOAT_EQ(Body(rebuilt, "gun_1").GetRotation(), 0.0f);
}
