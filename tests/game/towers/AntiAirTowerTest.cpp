#include "TowerTestLevel.h"

#include "game/enemies/EnemyBaseController.h"
#include "game/towers/GunTowerController.h"

#include <gtest/gtest.h>

using namespace gridhold;
using test::TowerTestLevel;

// The shipped anti-air tower, between the flight lane (y = 4.5 up to x = -4.5) and the road.
TEST(AntiAirTowerTest, RocketsBringDownAircraftAndLeaveTheGroundAlone)
{
    TowerTestLevel level {{}};
    auto& antiAir = level.Build<GunTowerController>("antiair", {-6.5f, 2.5f});
    EnemyBaseController& plane = level.Spawn("airplane", 3.0f, "Air");
    EnemyBaseController& tank = level.SpawnHeld("tank", 3.5f);
    const float planeHealth = plane.CurrentHealth();
    const float tankHealth = tank.CurrentHealth();
    level.Step();
    EXPECT_EQ(antiAir.Enemies(), (std::vector<EnemyBaseController*> {&plane}));
    EXPECT_EQ(antiAir.Target(), &plane);
    // The rocket chases the plane out of range.
    ASSERT_TRUE(level.Harness().RunUntil([&] { return plane.CurrentHealth() < planeHealth; }, 3.0));
    EXPECT_FLOAT_EQ(plane.CurrentHealth(), planeHealth - 30.0f) << "one rocket of the first level";
    EXPECT_FLOAT_EQ(tank.CurrentHealth(), tankHealth);
}
