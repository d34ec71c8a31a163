/*
 * Checks how the range of a tower is put together: the range of its level, times the high ground
 * multiplier, times the boost of the strongest radar in reach. Towers are built, upgraded and sold
 * around each other, and the range is read right after each call with no step between. The badge
 * sprite is checked along with the number, since it has to follow the same changes.
 */
#include "TestTowerUnits.h"
#include "TowerTestLevel.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/towers/FreezeTowerController.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/LaserTowerController.h"
#include "game/towers/RadarTowerController.h"
#include "game/towers/TeslaTowerController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using test::TestTowerUnits;
using test::TowerTestLevel;

namespace {

class TowerRangeTest : public ::testing::Test {
protected:
    // The sprite the range badge shows, or "" while it is hidden.
    static std::string Badge(const TowerBaseController& tower)
    {
        // The indicator hangs directly under the tower and not under a level, so the lookup holds
        // after an upgrade.
        const auto* sprite = tower.CachedSceneObject().FindChild("RangeIndicator")->GetComponent<engine::SpriteRenderer>();
        return sprite->IsVisible() ? sprite->GetSprite() : "";
    }

    TowerTestLevel level {{TowerTestLevel::UnitFile("gun", TestTowerUnits::Gun()),
                           TowerTestLevel::UnitFile("radar", TestTowerUnits::Radar()),
                           TowerTestLevel::UnitFile("laser", TestTowerUnits::Laser()),
                           TowerTestLevel::UnitFile("tesla", TestTowerUnits::Tesla()),
                           TowerTestLevel::UnitFile("freeze", TestTowerUnits::Freeze())}};
};

} // namespace

TEST_F(TowerRangeTest, HighGroundAndTheStrongestRadarMultiplyTheRange)
{
    auto& gun = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
    // The level's Build passes only a template and a position, so the test applies the ground
    // effect itself.
    gun.ApplyTileEffect(TileType::High);
    EXPECT_FLOAT_EQ(gun.Range(), 3.6f);
    EXPECT_EQ(Badge(gun), "range_bonus_1");

    auto& weak = level.Build<RadarTowerController>("radar", {1.5f, 2.5f});
    auto& strong = level.Build<RadarTowerController>("radar", {-0.5f, 2.5f});
    strong.UpgradeTower();
    // 3 × 1.2 × 1.25 = 4.5. The weaker radar adds nothing; multiplied in as well, it would give
    // 4.95.
    EXPECT_NEAR(gun.Range(), 4.5f, 1e-5f);
    EXPECT_EQ(Badge(gun), "range_bonus_2");

    level.Sell(strong);
    // The weak radar takes over at once: 3 × 1.2 × 1.1 = 3.96. The badge stays the same, as high
    // ground and a radar still work together.
    EXPECT_NEAR(gun.Range(), 3.96f, 1e-5f);
    EXPECT_EQ(Badge(gun), "range_bonus_2");
    level.Sell(weak);
    EXPECT_NEAR(gun.Range(), 3.6f, 1e-5f);
    EXPECT_EQ(Badge(gun), "range_bonus_1");
}

TEST_F(TowerRangeTest, RadarsBoostGunLaserAndTeslaButNeverFreeze)
{
    auto& radar = level.Build<RadarTowerController>("radar", {0.5f, 2.5f});
    auto& laser = level.Build<LaserTowerController>("laser", {1.5f, 2.5f});
    auto& tesla = level.Build<TeslaTowerController>("tesla", {-0.5f, 2.5f});
    auto& freeze = level.Build<FreezeTowerController>("freeze", {0.5f, 3.5f});
    // Eight units from the radar, well beyond its reach of 3. The other towers stand one unit
    // away, so the freeze tower is passed over for its kind and not for distance.
    auto& far = level.Build<GunTowerController>("gun", {0.5f, -5.5f});
    EXPECT_FLOAT_EQ(laser.RangeModifier(), 1.1f);
    EXPECT_FLOAT_EQ(tesla.RangeModifier(), 1.1f);
    EXPECT_FLOAT_EQ(freeze.RangeModifier(), 1.0f);
    EXPECT_FLOAT_EQ(freeze.Range(), 3.0f);
    EXPECT_FLOAT_EQ(far.RangeModifier(), 1.0f);

    // A tower built later within reach is boosted from the start; an upgrade boosts them all.
    auto& gun = level.Build<GunTowerController>("gun", {0.5f, 1.5f});
    EXPECT_FLOAT_EQ(gun.Range(), 3.3f);
    radar.UpgradeTower();
    EXPECT_FLOAT_EQ(gun.RangeModifier(), 1.25f);
    EXPECT_FLOAT_EQ(laser.Range(), 3.75f);
    // Laser, tesla and gun; neither the freeze tower nor the far gun is in the list.
    EXPECT_EQ(radar.BoostedTowers().size(), 3u);

    // A sold tower leaves the radar's list; a sold radar takes its boost with it.
    level.Sell(laser);
    EXPECT_EQ(radar.BoostedTowers().size(), 2u);
    level.Sell(radar);
    // Back to the plain range of 3, with no bonus left for the badge to show.
    EXPECT_FLOAT_EQ(gun.Range(), 3.0f);
    EXPECT_EQ(Badge(gun), "");
}

TEST_F(TowerRangeTest, AnUpgradeKeepsTheHighGroundMultiplierOfTheBuildLevel)
{
    auto& gun = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
    gun.ApplyTileEffect(TileType::High);
    gun.UpgradeTower();
    // gun_2 has a multiplier of 1.5, which would give 5.25; the 1.2 of gun_1 is kept, giving 4.2.
    EXPECT_FLOAT_EQ(gun.Range(), 3.5f * 1.2f);

    // Rebuilt from the pool, the tower starts over on plain ground.
    level.Sell(gun);
    auto& rebuilt = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
    EXPECT_EQ(rebuilt.CurrentLevel(), 0);
    // A leftover multiplier from before the sale would show here as 3.6.
    EXPECT_FLOAT_EQ(rebuilt.Range(), 3.0f);
}
