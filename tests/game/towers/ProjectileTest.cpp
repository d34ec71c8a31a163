/*
 * Checks what bullets do between the barrel and their end: piercing several enemies, stopping at a
 * shield, and losing their target in flight. Enemies are held in place and their health is read
 * before the shot. The tests then wait for the count of flying bullets to rise to one and fall
 * back to zero, and compare health after that single shot. The waits depend on the gun's slow rate
 * of fire, which leaves a gap between bullets.
 */
#include "TestTowerUnits.h"
#include "TowerTestLevel.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "game/enemies/EnemyBaseController.h"
#include "game/towers/GunTowerController.h"
#include "game/towers/PenetrativeBulletController.h"
#include "game/towers/SimpleBulletController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;
using test::TestTowerUnits;
using test::TowerTestLevel;

namespace {

class ProjectileTest : public ::testing::Test {
protected:
    // Counts bullets of one type over all scenes. The waits for zero rely on preloaded bullets
    // resting in the pool not being found.
    template <typename TBullet>
    int Flying() const
    {
        std::vector<TBullet*> bullets;
        level.Harness().GetEngine().GetScenes().ForEachScene([&](engine::Scene& scene) { scene.FindComponents(bullets); });
        return static_cast<int>(bullets.size());
    }

    // A gun at the road's start with the piercing level: 20 damage through up to 3 enemies.
    GunTowerController& PiercingGun()
    {
        auto& gun = level.Build<GunTowerController>("gun", {-9.0f, 0.5f});
        gun.UpgradeTower();
        // gun_3 is closed by its research price, but UpgradeTower does not check that, so the
        // second call still reaches it.
        gun.UpgradeTower();
        return gun;
    }

    // Waits for the first piercing bullet to fly and end.
    void FireOnce()
    {
        // At 60 shots a minute the next bullet is a second away, while one at 10 units a second
        // crosses the range of 4 in 0.4 s, so the count does reach zero. A failed ASSERT leaves
        // only this helper, not the calling test.
        ASSERT_TRUE(level.Harness().RunUntil([&] { return Flying<PenetrativeBulletController>() == 1; }, 2.0));
        ASSERT_TRUE(level.Harness().RunUntil([&] { return Flying<PenetrativeBulletController>() == 0; }, 2.0));
    }

    // Mutable, so that the const Flying can reach the harness through a non-const level.
    mutable TowerTestLevel level {{TowerTestLevel::UnitFile("gun", TestTowerUnits::Gun())}};
};

} // namespace

TEST_F(ProjectileTest, APiercingBulletHitsEveryEnemyOnItsWayUpToItsCount)
{
    EnemyBaseController& trooper = level.SpawnHeld("trooper", 2.5f);
    EnemyBaseController& car = level.SpawnHeld("car", 3.5f);
    EnemyBaseController& tank = level.SpawnHeld("tank", 4.5f);
    // Health is read before the gun exists, so no shot can land unmeasured.
    const float trooperHealth = trooper.CurrentHealth();
    const float carHealth = car.CurrentHealth();
    const float tankHealth = tank.CurrentHealth();
    PiercingGun();
    FireOnce();
    EXPECT_FLOAT_EQ(trooper.CurrentHealth(), trooperHealth - 20.0f);
    EXPECT_FLOAT_EQ(car.CurrentHealth(), carHealth - 20.0f);
    EXPECT_FLOAT_EQ(tank.CurrentHealth(), tankHealth - 20.0f) << "the third hit is the last";
}

TEST_F(ProjectileTest, AShieldStopsAPiercingBulletWithACriticalHit)
{
    EnemyBaseController& trooper = level.SpawnHeld("trooper", 2.5f);
    EnemyBaseController& shielded = level.SpawnHeld("shield_10", 3.5f);
    EnemyBaseController& tank = level.SpawnHeld("tank", 4.5f);
    const float trooperHealth = trooper.CurrentHealth();
    const float tankHealth = tank.CurrentHealth();
    PiercingGun();
    FireOnce();
    EXPECT_FLOAT_EQ(trooper.CurrentHealth(), trooperHealth - 20.0f);
    // Critical: twice 20 / 5 off the shield of 10; the health behind it is untouched.
    EXPECT_FLOAT_EQ(shielded.CurrentShield(), 2.0f);
    EXPECT_FLOAT_EQ(shielded.CurrentHealth(), 100.0f);
    // The bullet had one of its three hits left after the trooper and the shield, so the tank is
    // spared by the shield and not by the count.
    EXPECT_FLOAT_EQ(tank.CurrentHealth(), tankHealth);
}

TEST_F(ProjectileTest, ABulletWhoseTargetLeftFliesToWhereItWasAndVanishesUnspent)
{
    EnemyBaseController& target = level.SpawnHeld("tank", 10.5f);
    // It stands exactly where the bullet will end, so a bullet that hit whatever it met there
    // would show in its health.
    EnemyBaseController& behind = level.SpawnHeld("tank", 10.5f);
    const float full = behind.CurrentHealth();
    level.Build<GunTowerController>("gun", {0.5f, -2.5f});
    ASSERT_TRUE(level.Harness().RunUntil([&] { return Flying<SimpleBulletController>() == 1; }, 2.0));

    LogCapture log;
    target.TakeDamage(1.0e6f, DamageType::Energy, false);
    // The flight of at most about 3 units takes some 0.3 s, so it ends before the gun can fire
    // again, this time at `behind`.
    ASSERT_TRUE(level.Harness().RunUntil([&] { return Flying<SimpleBulletController>() == 0; }, 1.0));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Enemy is dead. Move to end point."));
    EXPECT_FLOAT_EQ(behind.CurrentHealth(), full);
}
