/*
 * Checks how gun tower JSON becomes barrels and projectiles, and which broken links between them
 * are reported. The first test loads a valid unit and reads it back as a GunTowerUnit; the second
 * feeds in documents that differ in one barrel and looks for exact problem lines. A barrel names
 * its projectile by template, and that template must in turn be listed among the spawn configs.
 */
#include "content/units/GunTowerUnit.h"
#include "game/units/TestUnits.h"

#include <gtest/gtest.h>

using namespace gridhold;
using nlohmann::json;

namespace {

// Bullet is preloaded and Loose is not, so a document built here has the Loose problem whatever
// barrel is passed in.
json GunWithBarrel(json barrel)
{
    return {{"Kind", "Gun"},
            {"Template", "TowerGun"},
            {"InternalTemplateSpawnConfigs", {{{"Template", "Bullet"}, {"PreloadAmount", 4}}}},
            {"Projectiles", {{{"Template", "Bullet"}, {"Kind", "Simple"}, {"Speed", 6}}, {{"Template", "Loose"}, {"Kind", "Rocket"}}}},
            {"Levels", {{{"Id", "gun_1"}, {"Barrels", {std::move(barrel)}}}}}};
}

} // namespace

TEST(TowerData, BarrelsAndProjectilesAreRead)
{
    const auto unit = gridhold::testing::LoadTestUnit(
        "gun", {{"Kind", "Gun"},
                {"Template", "TowerGun"},
                {"InternalTemplateSpawnConfigs", {{{"Template", "Bullet"}, {"PreloadAmount", 4}}}},
                {"Projectiles", {{{"Template", "Bullet"}, {"Kind", "Simple"}, {"Speed", 6}}}},
                {"Levels",
                 {{{"Id", "gun_1"},
                   {"ShotSound", "shot"},
                   {"Barrels",
                    {{{"Kind", "SimpleDouble"}, {"Projectile", "Bullet"}, {"Position", {0.1, 0.3}},
                      {"EmitParticles", false}, {"SparklePositions", {{0, 0.3}, {0.2, 0.3}}}}}}}}}});
    // The cast to a reference throws std::bad_cast if the loader made another kind of unit.
    const auto& gun = dynamic_cast<const GunTowerUnit&>(*unit);
    const GunBarrelConfig& barrel = gun.Levels()[0].Barrels().at(0);
    EXPECT_EQ(barrel.Kind, GunBarrelKind::SimpleDouble);
    EXPECT_EQ(barrel.Position, (engine::Vector2 {0.1f, 0.3f}));
    EXPECT_EQ(barrel.SparklePositions.size(), 2u);
    EXPECT_EQ(gun.Levels()[0].ShotSound(), "shot");
    ASSERT_NE(gun.FindProjectile("Bullet"), nullptr);
    EXPECT_FLOAT_EQ(gun.FindProjectile("Bullet")->Speed, 6.0f);
    // The JSON names no explosion effect, so this checks a default.
    EXPECT_EQ(gun.FindProjectile("Bullet")->ExplosionEffectName, "bullet_explosion");
}

TEST(TowerData, BarrelsMustFireKnownProjectilesOfTheirKindThatArePreloaded)
{
    using gridhold::testing::UnitProblems;
    // Looks for one whole line among possibly several, because the Loose problem comes along with
    // the one under test.
    const auto contains = [](const std::vector<std::string>& problems, const std::string& expected) {
        return std::find(problems.begin(), problems.end(), expected) != problems.end();
    };
    const auto unknown = UnitProblems("gun", GunWithBarrel({{"Kind", "Simple"}, {"Projectile", "Missing"}}));
    EXPECT_TRUE(contains(unknown, "units/gun.json: /Levels/0/Barrels/0/Projectile: expected a template listed in "
                                  "Projectiles, found \"Missing\""));
    EXPECT_TRUE(contains(unknown, "units/gun.json: /Projectiles/1/Template: expected a template listed in "
                                  "InternalTemplateSpawnConfigs, found \"Loose\""));

    // Bullet is both listed and preloaded, which leaves the kind as the only thing wrong with this
    // barrel.
    const auto wrongKind = UnitProblems("gun", GunWithBarrel({{"Kind", "Penetrative"}, {"Projectile", "Bullet"}}));
    EXPECT_TRUE(contains(wrongKind, "units/gun.json: /Levels/0/Barrels/0/Projectile: expected a Penetrative projectile "
                                    "for a Penetrative barrel, found a Simple one"));
}
