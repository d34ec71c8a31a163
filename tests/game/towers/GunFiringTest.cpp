/*
 * Checks when a gun tower fires, how its turret and barrels take part and how much damage arrives.
 * The gun is a test unit handed to the level as JSON, which the second fixture alters before the
 * level is built. Shots are counted by the particles a barrel has emitted and bullets are looked
 * up in the scenes. The targets are held in place, so that timing and angles can be worked out by
 * hand.
 */
#include "TestTowerUnits.h"
#include "TowerTestLevel.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/map/MapObject.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/SimpleBulletController.h"
#include "game/units/RuntimeDamageModifierSettings.h"

#include <gtest/gtest.h>

using namespace gridhold;
using test::TestTowerUnits;
using test::TowerTestLevel;

namespace {

// Sparkles per shot of the test barrels.
constexpr long long SparklesPerShot = 5;

class GunFiringTest : public ::testing::Test {
protected:
    explicit GunFiringTest(nlohmann::json gun = TestTowerUnits::Gun())
        : level({TowerTestLevel::UnitFile("gun", std::move(gun))})
    {
    }

    // The emitted count is a running total, so 15 sparkles are 3 shots. The path must lead to an
    // object with a ParticleSystem, and it names the tower's level too: "gun_1" before an upgrade,
    // "gun_2" after one.
    static long long Shots(const TowerBaseController& tower, const std::string& barrel)
    {
        const engine::SceneObject* muzzle = tower.CachedSceneObject().FindChild(barrel);
        return muzzle->GetComponent<engine::ParticleSystem>()->GetEmittedCount() / SparklesPerShot;
    }

    std::vector<SimpleBulletController*> Bullets() const
    {
        std::vector<SimpleBulletController*> bullets;
        level.Harness().GetEngine().GetScenes().ForEachScene([&](engine::Scene& scene) { scene.FindComponents(bullets); });
        return bullets;
    }

    // A gun that has stood idle, so its next shot is due as soon as it has a target.
    GunTowerController& IdleGun(engine::Vector2 position)
    {
        auto& gun = level.Build<GunTowerController>("gun", position);
        // Longer than the first level's shot period of one second.
        level.RunSeconds(2.0);
        return gun;
    }

    // Mutable so that the const Bullets() can reach the engine through it.
    mutable TowerTestLevel level;
};

class CustomDamageGunTest : public GunFiringTest {
protected:
    // Static because it makes the argument for the base constructor, when no part of the fixture
    // exists yet.
    static nlohmann::json GunWithGroundBonus()
    {
        nlohmann::json gun = TestTowerUnits::Gun();
        gun["Levels"][0]["CustomDamageSetings"] = true;
        // A relative value of 29 adds 29 percent against ground enemies: 10 becomes 12.9.
        gun["Levels"][0]["DamageModifierSettings"] = {
            {"TypeDamageSettings",
             {{{"EnemyType", "Ground"}, {"DamageModifier", {{"ModifierType", "Relative"}, {"RelativeValue", 29}}}}}}};
        return gun;
    }

    CustomDamageGunTest() : GunFiringTest(GunWithGroundBonus()) {}
};

} // namespace

TEST_F(GunFiringTest, TheShotPeriodFollowsTheFireRate)
{
    // A tank straight above the gun: the turret points at it from the start.
    level.SpawnHeld("tank", 10.5f);
    auto& slow = level.Build<GunTowerController>("gun", {0.5f, -1.5f});
    auto& fast = level.Build<GunTowerController>("gun", {0.5f, 2.5f});
    fast.UpgradeTower();
    EXPECT_FLOAT_EQ(slow.ShotPeriod(), 1.0f);
    EXPECT_FLOAT_EQ(fast.ShotPeriod(), 2.0f / 3.0f);

    // 3.5 seconds hold three periods of 1 second and five of 2/3 (3.33 seconds). A shot at the
    // very start would make it four and six, so a new gun first waits out a period.
    level.RunSeconds(3.5);
    EXPECT_EQ(Shots(slow, "gun_1/Body/Barrel_0"), 3);
    EXPECT_EQ(Shots(fast, "gun_2/Body/Barrel_0") + Shots(fast, "gun_2/Body/Barrel_1"), 5);
}

TEST_F(GunFiringTest, ALateShotStartsWhereItWouldBeByTheEndOfTheStep)
{
    // The gun must idle before the tank appears; otherwise its shot would not be overdue when it
    // gets a target.
    IdleGun({0.5f, -1.5f});
    level.SpawnHeld("tank", 10.5f);
    level.Step();
    EXPECT_TRUE(Bullets().empty()) << "the range pass comes after the towers' update";

    // Due one step ago, the shot flies that step at once and then its own step.
    level.Step();
    const std::vector<SimpleBulletController*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    // Two steps of 0.02 seconds at 10 units a second are 0.4 units, from -1.5 to -1.1.
    EXPECT_NEAR(bullets[0]->CachedNode().GetPosition().y, -1.5f + 2 * 10.0f * 0.02f, 1e-4f);
}

TEST_F(GunFiringTest, TheTurretTurnsBeforeItFires)
{
    // The tank is to the left: a quarter turn at 7.2 degrees a step.
    auto& gun = IdleGun({3.5f, 0.5f});
    level.SpawnHeld("tank", 10.5f);
    // This step only brings the tank into the gun's range list; the turning starts with the next
    // one.
    level.Step();
    // 90 / 7.2 = 12.5, so after 12 steps the turret stands at 86.4 degrees, and the 13th step both
    // ends the turn and fires.
    for (int step = 1; step <= 12; ++step) {
        level.Step();
        EXPECT_TRUE(gun.IsAiming()) << step;
    }
    EXPECT_EQ(Shots(gun, "gun_1/Body/Barrel_0"), 0);
    level.Step();
    EXPECT_FALSE(gun.IsAiming());
    EXPECT_EQ(Shots(gun, "gun_1/Body/Barrel_0"), 1);
}

TEST_F(GunFiringTest, BarrelsTakeTurns)
{
    level.SpawnHeld("tank", 10.5f);
    auto& gun = level.Build<GunTowerController>("gun", {0.5f, -1.5f});
    gun.UpgradeTower();
    // Stops at the fifth shot. An odd number shows who begins: 0, 1, 0, 1, 0 makes three and two.
    ASSERT_TRUE(level.Harness().RunUntil(
        [&] { return Shots(gun, "gun_2/Body/Barrel_0") + Shots(gun, "gun_2/Body/Barrel_1") == 5; }, 5.0));
    EXPECT_EQ(Shots(gun, "gun_2/Body/Barrel_0"), 3);
    EXPECT_EQ(Shots(gun, "gun_2/Body/Barrel_1"), 2);
}

TEST_F(GunFiringTest, AShotDealsTheLevelDamageExactly)
{
    EnemyBaseController& tank = level.SpawnHeld("tank", 10.5f);
    auto& gun = level.Build<GunTowerController>("gun", {0.5f, -1.5f});
    gun.UpgradeTower();
    const float full = tank.CurrentHealth();
    ASSERT_TRUE(level.Harness().RunUntil([&] { return tank.CurrentHealth() < full; }, 3.0));
    // The second level's damage has a fraction, so any rounding on the way would show.
    EXPECT_FLOAT_EQ(tank.CurrentHealth(), full - 12.5f);
}

TEST_F(CustomDamageGunTest, AdjustedDamageIsCutToAWholeNumber)
{
    EnemyBaseController& tank = level.SpawnHeld("tank", 10.5f);
    level.Build<GunTowerController>("gun", {0.5f, -1.5f});
    const float full = tank.CurrentHealth();
    ASSERT_TRUE(level.Harness().RunUntil([&] { return tank.CurrentHealth() < full; }, 3.0));
    // Rounding would give 13. The plain 12.5 of the test above keeps its fraction, as no settings
    // adjust it.
    EXPECT_FLOAT_EQ(tank.CurrentHealth(), full - 12.0f) << "10 * 1.29 = 12.9";
}

TEST_F(CustomDamageGunTest, DamageSettingsAdjustEnemiesOnly)
{
    const EnemyBaseController& tank = level.SpawnHeld("tank", 10.5f);
    const RuntimeDamageModifierSettings settings(DamageModifierSettings(
        {{EnemyType::Ground, DamageStatModifier(ModifierType::Relative, 50.0f, 0.0f)}},
        {{EnemyCategory::Tank, DamageStatModifier(ModifierType::Absolute, 0.0f, -3.0f)}}));
    // The tank matches both entries: 10 and 50 percent make 15, less 3 is 12. Taking the 3 off
    // first would give 7 * 1.5 = 10.5.
    EXPECT_FLOAT_EQ(settings.GetDamage(&tank, 10.0f), 12.0f);
    EXPECT_FLOAT_EQ(settings.GetDamage(&level.Bunker(), 10.0f), 10.0f) << "map objects are never adjusted";
    // Without a target the damage comes back unchanged.
    EXPECT_FLOAT_EQ(settings.GetDamage(static_cast<const ITarget*>(nullptr), 10.0f), 10.0f);
}
