/*
 * Checks what content records compute once they exist: how stat modifiers change a value, which
 * value a difficulty selects, and which ids, objects and texts the loaded records give. The
 * modifier and difficulty tests build their objects directly and need no data. The remaining tests
 * look records up in the shipped content, or in an edited folder where the data has to differ.
 */
#include "content/ContentDatabase.h"
#include "content/ContentFolder.h"
#include "content/abilities/Ability.h"
#include "content/abilities/AirStrike.h"
#include "content/abilities/Teleport.h"
#include "content/enemies/CustomFloatValue.h"
#include "content/research/DamageStatModifier.h"
#include "content/research/FloatStatModifier.h"
#include "content/research/IntStatModifier.h"

#include <gtest/gtest.h>

#include <climits>

namespace gridhold {
namespace {

// A relative modifier is a percentage added to the value, rounded down at the end: 95 with -10
// gives 95 * 0.9 = 85.5, so 85. An absolute one adds its own number and ignores the percentage: 95
// + 7 = 102. A type outside the enum leaves the value as it was.
TEST(StatModifierTest, IntRelativeModifiersRoundDown)
{
    const struct {
        ModifierType Type;
        float Relative;
        int Absolute;
        int Value;
        int Expected;
    } cases[] = {
        {ModifierType::Relative, -10.0f, 0, 95, 85},   // 85.5
        {ModifierType::Relative, 10.0f, 0, 95, 104},   // 104.5
        {ModifierType::Relative, -150.0f, 0, 3, -2},   // -1.5 rounds down, not towards zero
        {ModifierType::Absolute, 50.0f, 7, 95, 102},
        {static_cast<ModifierType>(4), 10.0f, 7, 95, 95},
        // Authored values are unbounded; results beyond int stop at its ends instead of wrapping.
        {ModifierType::Absolute, 0.0f, INT_MAX, 95, INT_MAX},
        {ModifierType::Absolute, 0.0f, INT_MIN, -95, INT_MIN},
        {ModifierType::Relative, 1e30f, 0, 95, INT_MAX},
        {ModifierType::Relative, -1e30f, 0, 95, INT_MIN},
    };
    // The relative amount is printed on failure to help find the row; rows that share an amount
    // have to be told apart by the values.
    for (const auto& c : cases) {
        EXPECT_EQ(IntStatModifier(true, c.Type, c.Relative, c.Absolute).ApplyToValue(c.Value), c.Expected) << c.Relative;
    }
}

TEST(StatModifierTest, FloatAndDamageModifiers)
{
    EXPECT_FLOAT_EQ(FloatStatModifier(true, ModifierType::Relative, 10.0f, 5.0f).ApplyToValue(20.0f), 22.0f);
    EXPECT_FLOAT_EQ(FloatStatModifier(true, ModifierType::Absolute, 10.0f, 5.0f).ApplyToValue(20.0f), 25.0f);
    // Both objects carry the same two numbers, so the type alone decides which one counts. Applied
    // in turn to 10 they give 10 * 1.5 = 15, then 15 - 3 = 12; in the other order the result would
    // be 10.5.
    const DamageStatModifier relative(ModifierType::Relative, 50.0f, -3.0f);
    const DamageStatModifier absolute(ModifierType::Absolute, 50.0f, -3.0f);
    EXPECT_FLOAT_EQ(absolute.ApplyToValue(relative.ApplyToValue(10.0f)), 12.0f);
    // The meaning of this result depends on the type: a factor for a relative modifier, an amount
    // to add for an absolute one. An unknown type gives 1.
    EXPECT_FLOAT_EQ(relative.ModifierResultValue(), 1.5f);
    EXPECT_FLOAT_EQ(absolute.ModifierResultValue(), -3.0f);
    EXPECT_FLOAT_EQ(DamageStatModifier(static_cast<ModifierType>(3), 50.0f, 2.0f).ModifierResultValue(), 1.0f);
}

// The constructor takes its values in the order easy, normal, hard, hardcore. A difficulty outside
// the enum reads as 0 rather than as one of the four.
TEST(CustomFloatValueTest, ReadsTheValueOfTheDifficulty)
{
    const CustomFloatValue health(10.0f, 20.0f, 30.0f, 40.0f);
    EXPECT_FLOAT_EQ(health.GetValue(DifficultyLevel::Easy), 10.0f);
    EXPECT_FLOAT_EQ(health.GetValue(DifficultyLevel::Normal), 20.0f);
    EXPECT_FLOAT_EQ(health.GetValue(DifficultyLevel::Hard), 30.0f);
    EXPECT_FLOAT_EQ(health.GetValue(DifficultyLevel::Hardcore), 40.0f);
    EXPECT_FLOAT_EQ(health.GetValue(static_cast<DifficultyLevel>(4)), 0.0f);
}

TEST(ShippedRecordsTest, SideEnemiesKeepDuplicatesAcrossSets)
{
    testing::ContentFolder folder;
    folder.Edit("sides/Alliance.json", [](nlohmann::json& side) { side["EnemySets"] = {"EmpireForces", "AllianceForces"}; });
    const ContentLoadResult result = folder.Load();
    ASSERT_NE(result.Content, nullptr);
    const std::vector<const Enemy*> enemies = result.Content->Sides().Find("Alliance")->GetEnemies();
    // The sets are joined without merging. Index 8 holds the same pointer as index 0, so an enemy
    // named by both sets is one record listed twice.
    ASSERT_EQ(enemies.size(), 16u);
    EXPECT_EQ(enemies[0], enemies[8]);
}

// The target id is appended unchanged, and the prefix and record id come before it. The upgrade
// prefix uses the ability id in upper case.
TEST(ShippedRecordsTest, ActionIdsOfAbilitiesAndGoods)
{
    const ContentDatabase& content = testing::ShippedContent();
    EXPECT_EQ(content.Abilities().Find("bomb")->GetApplyActionId("tile_1.00_2.00"), "ability_bomb_apply_tile_1.00_2.00");
    EXPECT_EQ(content.Abilities().Find("bomb")->UpgradePrefix(), "BOMB_UP_");
    EXPECT_EQ(content.Boosters().Find("booster_bomb")->GetApplyActionId("tile_1.00_2.00"), "booster_bomb_apply_tile_1.00_2.00");
}

TEST(ShippedRecordsTest, WhatAbilityAndBoosterObjectsDo)
{
    const ContentDatabase& content = testing::ShippedContent();
    // A cast to a reference throws std::bad_cast when the record has another class, so the cast
    // itself checks which class the loader created.
    const auto& airStrike = dynamic_cast<const AirStrike&>(*content.Abilities().Find("airstrike"));
    EXPECT_EQ(airStrike.BombDropPoints().size(), 3u);
    EXPECT_FLOAT_EQ(dynamic_cast<const Teleport&>(*content.Abilities().Find("teleport")).Radius(), 0.1f);
    const BoosterControllerConfig& money = content.Boosters().Find("booster_money")->Controller();
    EXPECT_EQ(money.Kind, BoosterKind::Money);
    EXPECT_EQ(money.MoneyToAdd, 100);
    EXPECT_EQ(content.Boosters().Find("booster_emp")->Controller().Kind, BoosterKind::EMPBomb);
}

TEST(ShippedRecordsTest, TranslatedTextsOfRecords)
{
    const ContentDatabase& content = testing::ShippedContent();
    engine::Localization localization;
    // The string tables have to be in the localization before the first lookup below.
    content.ApplyStringTables(localization);
    const Enemy& tank = *content.Enemies().Find("tank");
    EXPECT_EQ(tank.LocalizedName(localization), "Tank");
    EXPECT_EQ(tank.LocalizedEncyclopediaName(localization), tank.LocalizedName(localization));

    const EncyclopediaTipsSettings& tips = content.GetEncyclopediaTipsSettings();
    // Four tips are numbered 0 to 3, so -1 and 4 are the nearest indexes outside the range; both
    // must still be answered.
    EXPECT_EQ(tips.TipsCount(), 4);
    EXPECT_FALSE(tips.GetTip(0, localization).empty());
    EXPECT_EQ(tips.GetTip(-1, localization), "");
    EXPECT_EQ(tips.GetTip(4, localization), "");

    // The same record now gives the Russian text, so the language is looked up at the time of the
    // call and not stored in the record.
    localization.SetCurrentLanguage("ru");
    EXPECT_EQ(tank.LocalizedName(localization), "Танк");
    EXPECT_EQ(localization.Languages(), (std::vector<std::string> {"en", "ru"}));
}

} // namespace
} // namespace gridhold
