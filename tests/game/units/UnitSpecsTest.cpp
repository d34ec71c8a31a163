/*
 * Checks the numbers a UnitSpecsCatalog works out for each tower level from the level's JSON
 * values and the bought upgrades. A test sets _states to the bought ids, loads a unit from JSON
 * and calls Prepare, which fills the catalog and reads the specs back. The ids have to be set
 * before that call, since the specs are computed then and kept for later reads. Level ids and
 * upgrade ids share the one set: a level counts as opened when its own id is in it.
 */
#include "content/units/FreezeTowerUnit.h"
#include "content/units/GunTowerUnit.h"
#include "content/units/LaserTowerUnit.h"
#include "content/units/RadarTowerUnit.h"
#include "content/units/TeslaTowerUnit.h"
#include "engine/core/Log.h"
#include "game/units/TestUnits.h"
#include "game/units/UnitSpecsCatalog.h"

#include <gtest/gtest.h>

#include <vector>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;
using nlohmann::json;
using gridhold::testing::LoadTestUnit;
using gridhold::testing::TestUpgradeStates;

namespace {

// The type decides which key holds the value; anything other than "Relative" goes to
// AbsoluteValue.
json Modifier(const char* type, float value)
{
    const bool relative = std::string_view(type) == "Relative";
    return {{"Enabled", true}, {"ModifierType", type}, {relative ? "RelativeValue" : "AbsoluteValue", value}};
}

// Keeps the value a JSON integer, where Modifier would write a floating-point number.
json IntModifier(const char* type, int value)
{
    const bool relative = std::string_view(type) == "Relative";
    json modifier = {{"Enabled", true}, {"ModifierType", type}};
    if (relative) {
        modifier["RelativeValue"] = value;
    } else {
        modifier["AbsoluteValue"] = value;
    }
    return modifier;
}

// The sell price is half the build price in integer division, so a build price of 95 gives 47.
json GunLevel(const char* id, int buildPrice, float damage)
{
    return {{"Id", id}, {"BuildPrice", buildPrice}, {"SellPrice", buildPrice / 2}, {"Damage", damage},
            {"Firerate", 60}, {"Range", 2}};
}

// Vectors, not json: `{oneJson}` is a one-element array under GCC but a copy of the element under clang.
json Gun(const std::vector<json>& levels, const std::vector<json>& commonUpgrades)
{
    return {{"Kind", "Gun"}, {"Template", "TowerGun"}, {"Levels", levels}, {"CommonUpgrades", commonUpgrades}};
}

class UnitSpecsTest : public ::testing::Test {
protected:
    // The catalog gets a pointer to _states, so a test can assign new ids to that object later
    // without registering it again.
    void SetUp() override { _catalog.SetUpgradeStates(&_states); }

    // The cast picks the specs type that belongs to TUnit and throws std::bad_cast if the unit is
    // of another kind.
    template <typename TUnit>
    const auto& Prepare(const Unit& unit)
    {
        _catalog.PrepareSpecs(unit);
        return _catalog.CachedSpecs(dynamic_cast<const TUnit&>(unit));
    }

    // Declared before the catalog so that it is destroyed after it, as the catalog holds a pointer
    // to it.
    TestUpgradeStates _states;
    UnitSpecsCatalog _catalog;
};

} // namespace

TEST_F(UnitSpecsTest, ModifiersOfOneFieldApplyInListOrder)
{
    // The ids are kept in a sorted set, so the order written here has no effect; the order in
    // CommonUpgrades is what counts.
    _states = {"relative", "absolute"};
    const json relative = {{"Id", "relative"}, {"Damage", Modifier("Relative", 10)}};
    const json absolute = {{"Id", "absolute"}, {"Damage", Modifier("Absolute", 5)}};

    // 20 plus 10 % is 22, and 5 more makes 27.
    const auto relativeFirst = LoadTestUnit("gun", Gun({GunLevel("gun_1", 70, 20)}, {relative, absolute}));
    EXPECT_FLOAT_EQ(Prepare<GunTowerUnit>(*relativeFirst)[0].Damage, 27.0f);

    // 20 plus 5 is 25, and 10 % on top makes 27.5.
    const auto absoluteFirst = LoadTestUnit("gun", Gun({GunLevel("gun_1", 70, 20)}, {absolute, relative}));
    EXPECT_FLOAT_EQ(Prepare<GunTowerUnit>(*absoluteFirst)[0].Damage, 27.5f);
}

TEST_F(UnitSpecsTest, IntegerRelativeModifiersRoundDown)
{
    struct Case {
        int Percent;
        int Expected;
    };
    // 95 less 10 % is 85.5 and becomes 85; 95 plus 10 % is 104.5 and becomes 104. The negative
    // case matters because cutting the change of -9.5 toward zero would give 86.
    for (const Case& c : {Case {-10, 85}, Case {10, 104}}) {
        _states = {"cheaper"};
        const json upgrade = {{"Id", "cheaper"}, {"BuildPrice", IntModifier("Relative", c.Percent)}};
        const auto unit = LoadTestUnit("gun", Gun({GunLevel("gun_1", 95, 10)}, {upgrade}));
        const auto& specs = Prepare<GunTowerUnit>(*unit);
        EXPECT_EQ(specs[0].BuildPrice, c.Expected) << c.Percent << " %";
        EXPECT_EQ(specs[0].SellPrice, 47) << "sell prices never change";
    }
}

TEST_F(UnitSpecsTest, OnlyBoughtEnabledModifiersForTheirLevelsApply)
{
    // Leaves out gun_2 and not_bought on purpose; the last id matches nothing in the unit.
    _states = {"gun_1", "gun_3", "disabled", "second_only", "unbought_is_not_here"};
    const json disabled = {{"Id", "disabled"},
                           {"Damage", {{"Enabled", false}, {"ModifierType", "Absolute"}, {"AbsoluteValue", 100}}}};
    // With CommonUpgrade off, only the levels flagged by number take the modifier: the second
    // level goes from 20 to 21 and its neighbours keep 10 and 30.
    const json secondOnly = {{"Id", "second_only"}, {"CommonUpgrade", false}, {"Level_2", true},
                             {"Damage", Modifier("Absolute", 1)}};
    const json notBought = {{"Id", "not_bought"}, {"Damage", Modifier("Absolute", 1000)}};
    const auto unit = LoadTestUnit(
        "gun", Gun({GunLevel("gun_1", 70, 10), GunLevel("gun_2", 90, 20), GunLevel("gun_3", 130, 30)},
                   {disabled, secondOnly, notBought}));

    const auto& specs = Prepare<GunTowerUnit>(*unit);
    ASSERT_EQ(specs.size(), 3u);
    EXPECT_FLOAT_EQ(specs[0].Damage, 10.0f);
    EXPECT_FLOAT_EQ(specs[1].Damage, 21.0f);
    EXPECT_FLOAT_EQ(specs[2].Damage, 30.0f);
    // Each level is opened by its own id alone, so the third can be open while the second is not.
    EXPECT_TRUE(specs[0].IsOpened);
    EXPECT_FALSE(specs[1].IsOpened);
    EXPECT_TRUE(specs[2].IsOpened);
}

TEST_F(UnitSpecsTest, LevelUpgradesApplyToTheirLevelButNeverChangeTheBuildPrice)
{
    _states = {"common_price", "own"};
    json first = GunLevel("gun_1", 70, 10);
    json second = GunLevel("gun_2", 100, 20);
    // The level's own upgrade raises its damage from 20 to 30, but its -50 on the build price is
    // ignored. Only the common -10 counts there, giving 90 and not 40.
    second["Upgrades"] = {{"Items", {{{"Id", "own"}, {"CommonUpgrade", false}, {"Damage", Modifier("Relative", 50)},
                                      {"BuildPrice", IntModifier("Absolute", -50)}}}}};
    const json commonPrice = {{"Id", "common_price"}, {"BuildPrice", IntModifier("Absolute", -10)}};
    const auto unit = LoadTestUnit("gun", Gun({first, second}, {commonPrice}));

    const auto& specs = Prepare<GunTowerUnit>(*unit);
    EXPECT_FLOAT_EQ(specs[0].Damage, 10.0f);
    EXPECT_FLOAT_EQ(specs[1].Damage, 30.0f);
    EXPECT_EQ(specs[0].BuildPrice, 60);
    EXPECT_EQ(specs[1].BuildPrice, 90);
}

TEST_F(UnitSpecsTest, UpgradeDamageSettingsMergeIntoTheLevels)
{
    _states = {"tank_buster"};
    const auto tankSettings = [](float percent) {
        return json {{"CategoryDamageSettings",
                      {{{"EnemyCategory", "Tank"},
                        {"DamageModifier", {{"ModifierType", "Relative"}, {"RelativeValue", percent}}}}}}};
    };
    json level = GunLevel("gun_1", 70, 10);
    level["DamageModifierSettings"] = tankSettings(25);
    // The upgrade's Tank entry takes the place of the level's, leaving one entry: 10 damage plus
    // 100 % is 20. Adding the two percentages would give 22.5.
    const json upgrade = {{"Id", "tank_buster"}, {"CustomDamageSetings", true},
                          {"DamageModifierSettings", tankSettings(100)}};
    const auto unit = LoadTestUnit("gun", Gun({level}, {upgrade}));

    const GunsTowerLevelSpecs& specs = Prepare<GunTowerUnit>(*unit)[0];
    EXPECT_TRUE(specs.CustomDamageSettings);
    ASSERT_EQ(specs.DamageModifierSettings.CategoryDamageSettings().size(), 1u);
    EXPECT_FLOAT_EQ(specs.DamageModifierSettings.GetDamage(EnemyType::Ground, EnemyCategory::Tank, 10.0f), 20.0f);
}

TEST_F(UnitSpecsTest, EveryKindTakesItsModifiers)
{
    _states = {"up"};
    // Fills in the ids so that the upgrade matches _states. The level's id is not in there, which
    // shows that modifiers also reach levels that are not opened.
    const auto unitOf = [](const char* kind, json level, json upgrade) {
        upgrade["Id"] = "up";
        level["Id"] = "level_1";
        return LoadTestUnit(kind, {{"Kind", kind}, {"Template", kind}, {"Levels", {level}}, {"CommonUpgrades", {upgrade}}});
    };

    const auto laser = unitOf("Laser", {{"Damage", 20}, {"Range", 2}, {"DamageModifier", 1.5}, {"DamageModifierDuration", 1}, {"TargetsCount", 2}},
                              {{"Damage", Modifier("Absolute", 1)}, {"Range", Modifier("Absolute", 1)},
                               {"DamageModifier", Modifier("Absolute", 1)}, {"DamageModifierDuration", Modifier("Absolute", 1)}});
    const LaserTowerLevelSpecs& laserSpecs = Prepare<LaserTowerUnit>(*laser)[0];
    EXPECT_FLOAT_EQ(laserSpecs.Damage, 21.0f);
    EXPECT_FLOAT_EQ(laserSpecs.Range, 3.0f);
    EXPECT_FLOAT_EQ(laserSpecs.DamageModifier, 2.5f);
    EXPECT_FLOAT_EQ(laserSpecs.DamageModifierDuration, 2.0f);
    EXPECT_EQ(laserSpecs.TargetsCount, 2);
    // Not set in the JSON above, so this is the default.
    EXPECT_FLOAT_EQ(laserSpecs.HighTileRangeMultiplier, 1.2f);

    // The level gives neither a target count nor health, so the modifiers work on the defaults: 1
    // + 2 targets and 0 + 5 health.
    const auto tesla = unitOf("Tesla", {{"Damage", 10}, {"SpeedModifier", 0.5}, {"SpeedModifierDuration", 1}},
                              {{"SpeedModifier", Modifier("Absolute", 0.25f)}, {"SpeedModifierDuration", Modifier("Relative", 50)},
                               {"TargetCount", IntModifier("Absolute", 2)}, {"Health", IntModifier("Absolute", 5)}});
    const TeslaTowerLevelSpecs& teslaSpecs = Prepare<TeslaTowerUnit>(*tesla)[0];
    EXPECT_FLOAT_EQ(teslaSpecs.SpeedModifier, 0.75f);
    EXPECT_FLOAT_EQ(teslaSpecs.SpeedModifierDuration, 1.5f);
    EXPECT_EQ(teslaSpecs.TargetsCount, 3);
    EXPECT_EQ(teslaSpecs.Health, 5);

    // The decreaser is a percentage: 40 + 20 = 60, which leaves enemies 0.4 of their speed.
    const auto freeze = unitOf("Freeze", {{"Range", 2}, {"SpeedDecreaser", 40}},
                               {{"EnemySpeedDecreaserMultiplier", Modifier("Absolute", 20)}});
    const FreezeTowerLevelSpecs& freezeSpecs = Prepare<FreezeTowerUnit>(*freeze)[0];
    EXPECT_FLOAT_EQ(freezeSpecs.SpeedDecreaser, 60.0f);
    EXPECT_FLOAT_EQ(freezeSpecs.SpeedMultiplier(), 0.4f);

    // The booster is a percentage too: 20 + 5 = 25 gives a multiplier of 1.25, while the range
    // doubles from 1.5 to 3.
    const auto radar = unitOf("Radar", {{"Range", 1.5}, {"RangeBooster", 20}},
                              {{"RangeBooster", Modifier("Absolute", 5)}, {"Range", Modifier("Relative", 100)}});
    const RadarTowerLevelSpecs& radarSpecs = Prepare<RadarTowerUnit>(*radar)[0];
    EXPECT_FLOAT_EQ(radarSpecs.RangeMultiplier(), 1.25f);
    EXPECT_FLOAT_EQ(radarSpecs.Range, 3.0f);
}

TEST_F(UnitSpecsTest, UnpreparedUnitsReadZeroPriceAndPrepareWhenRead)
{
    _states = {"gun_1"};
    const auto unit = LoadTestUnit("gun", Gun({GunLevel("gun_1", 70, 10)}, {}));
    // Asking for the price does not prepare the unit; the next read still finds the cache empty
    // and logs that.
    EXPECT_EQ(_catalog.BuildPrice(*unit), 0);

    LogCapture log;
    const auto& specs = _catalog.CachedSpecs(dynamic_cast<const GunTowerUnit&>(*unit));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Tower cached specs are empty! Trying to recalculate."));
    ASSERT_EQ(specs.size(), 1u);
    EXPECT_TRUE(specs[0].IsOpened);
    EXPECT_EQ(_catalog.BuildPrice(*unit), 70);

    // Cleared so that the error from the first read cannot hide a second one.
    log.Clear();
    _catalog.CachedSpecs(dynamic_cast<const GunTowerUnit&>(*unit));
    EXPECT_TRUE(log.Entries().empty()) << "prepared once, read many times";
}

TEST_F(UnitSpecsTest, WithoutResearchNothingIsBought)
{
    // Replaces the pointer given in SetUp; without upgrade states, both level ids and upgrade ids
    // count as not bought.
    _catalog.SetUpgradeStates(nullptr);
    const json upgrade = {{"Id", "free"}, {"Damage", Modifier("Absolute", 5)}};
    const auto unit = LoadTestUnit("gun", Gun({GunLevel("gun_1", 70, 10)}, {upgrade}));
    const auto& specs = Prepare<GunTowerUnit>(*unit);
    EXPECT_FALSE(specs[0].IsOpened);
    EXPECT_FLOAT_EQ(specs[0].Damage, 10.0f);
}
