/*
 * Builds the JSON of the tower units that the tower tests play with. Each call returns a fresh
 * value, which a fixture hands to TowerTestLevel::UnitFile to become the whole content of a unit
 * file. The tests repeat these numbers in their expected values, so a change here has to be
 * carried over to them. In the nested braces, nlohmann::json makes an object of a list whose
 * elements are all pairs starting with a string, and an array of any other list, so the brace
 * depth decides the shape.
 */
#include "TestTowerUnits.h"

#include <string_view>

namespace gridhold::test {

using nlohmann::json;

namespace {

// The levels are research elements, so a level with no research price is bought from the start.
json LevelsTree()
{
    return {{"Width", 1}, {"Height", 1}, {"ShowLevelsInTree", true}};
}

} // namespace

// Only the exact text "Relative" selects the RelativeValue key; any other type stores its number
// under AbsoluteValue. The string_view makes the comparison go by characters, not by pointer.
json TestTowerUnits::Modifier(const char* type, float value)
{
    const bool relative = std::string_view(type) == "Relative";
    return {{"Enabled", true}, {"ModifierType", type}, {relative ? "RelativeValue" : "AbsoluteValue", value}};
}

json TestTowerUnits::Gun()
{
    // Shared by the barrels of the first two levels. gun_1 uses it without a Position; gun_2 uses
    // two copies, 0.1 to either side. The Projectile name has to match a Template in the
    // Projectiles list below.
    const json bullet = {{"Kind", "Simple"}, {"Projectile", "GunBullet"}};
    json left = bullet;
    left["Position"] = {-0.1, 0.3};
    json right = bullet;
    right["Position"] = {0.1, 0.3};
    return {{"Kind", "Gun"},
            {"Template", "TowerGun"},
            {"Tree", LevelsTree()},
            {"InternalTemplateSpawnConfigs",
             {{{"Template", "GunBullet"}, {"PreloadAmount", 8}}, {{"Template", "GunPiercingBullet"}, {"PreloadAmount", 4}}}},
            {"Projectiles",
             {{{"Template", "GunBullet"}, {"Kind", "Simple"}, {"Speed", 10}, {"BulletRadius", 0.1}},
              {{"Template", "GunPiercingBullet"}, {"Kind", "Penetrative"}, {"Speed", 10}, {"BulletRadius", 0.2}}}},
            {"Levels",
             {{{"Id", "gun_1"}, {"Health", 100}, {"BuildPrice", 70}, {"SellPrice", 40}, {"Damage", 10}, {"Firerate", 60}, {"Range", 3},
               {"HighTileRangeMultiplier", 1.2}, {"Barrels", {bullet}}},
              {{"Id", "gun_2"}, {"BuildPrice", 90}, {"SellPrice", 96}, {"Damage", 12.5}, {"Firerate", 90}, {"Range", 3.5},
               {"HighTileRangeMultiplier", 1.5}, {"Barrels", {left, right}}},
              {{"Id", "gun_3"}, {"Price", 25}, {"BuildPrice", 130}, {"SellPrice", 170}, {"Damage", 20}, {"Firerate", 60},
               {"Range", 4}, {"Penetration", true}, {"PenetrationCount", 3},
               {"Barrels", {{{"Kind", "Penetrative"}, {"Projectile", "GunPiercingBullet"}}}}}}}};
}

json TestTowerUnits::Radar()
{
    // RangeBooster is a percentage: 10 turns a tower's range of 3 into 3.3, and 25 into 3.75.
    return {{"Kind", "Radar"},
            {"Template", "TowerRadar"},
            {"Tree", LevelsTree()},
            {"TowerType", "Passive"},
            {"Levels",
             {{{"Id", "radar_1"}, {"BuildPrice", 100}, {"SellPrice", 60}, {"Range", 3}, {"RangeBooster", 10}},
              {{"Id", "radar_2"}, {"BuildPrice", 130}, {"SellPrice", 140}, {"Range", 3}, {"RangeBooster", 25}}}}};
}

json TestTowerUnits::Laser()
{
    // Both levels share damage, range and mark, so an upgrade changes the fight only through the
    // third target.
    return {{"Kind", "Laser"},
            {"Template", "TowerLaser"},
            {"Tree", LevelsTree()},
            {"Levels",
             {{{"Id", "laser_1"}, {"BuildPrice", 110}, {"SellPrice", 66}, {"Damage", 20}, {"Range", 3},
               {"DamageModifier", 1.5}, {"DamageModifierDuration", 0.1}, {"TargetsCount", 2}},
              {{"Id", "laser_2"}, {"BuildPrice", 140}, {"SellPrice", 150}, {"Damage", 20}, {"Range", 3},
               {"DamageModifier", 1.5}, {"DamageModifierDuration", 0.1}, {"TargetsCount", 3}}}}};
}

json TestTowerUnits::Tesla()
{
    // SpeedModifier is the share of speed that remains, unlike the freeze tower's SpeedDecreaser,
    // which is the percentage taken away. There is one level, so this tower has no upgrade.
    return {{"Kind", "Tesla"},
            {"Template", "TowerTesla"},
            {"Tree", LevelsTree()},
            {"Levels",
             {{{"Id", "tesla_1"}, {"BuildPrice", 120}, {"SellPrice", 72}, {"Damage", 10}, {"Range", 3},
               {"SpeedModifier", 0.5}, {"SpeedModifierDuration", 1}, {"TargetsCount", 2}}}}};
}

json TestTowerUnits::Freeze()
{
    // The range stays at 3 on each level, so only the slowing grows with an upgrade.
    return {{"Kind", "Freeze"},
            {"Template", "TowerFreeze"},
            {"Tree", LevelsTree()},
            {"Levels",
             {{{"Id", "freeze_1"}, {"BuildPrice", 90}, {"SellPrice", 54}, {"Range", 3}, {"SpeedDecreaser", 25}},
              {{"Id", "freeze_2"}, {"BuildPrice", 120}, {"SellPrice", 120}, {"Range", 3}, {"SpeedDecreaser", 40}},
              {{"Id", "freeze_3"}, {"BuildPrice", 160}, {"SellPrice", 220}, {"Range", 3}, {"SpeedDecreaser", 60}}}}};
}

} // namespace gridhold::test
