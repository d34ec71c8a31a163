/*
 * Checks how damage changes with the enemy it hits. RuntimeDamageModifierSettings looks for an
 * entry for the enemy's type, then for one for its category, and feeds the result of the first
 * into the second; a missing entry leaves the value as it is. The later tests cover merging
 * upgrades with Append, the independence of copies, and single modifiers built from a source that
 * does not fit.
 */
#include "content/research/DamageModifierSettings.h"
#include "engine/core/Log.h"
#include "game/units/RuntimeAbsoluteDamageStatModifier.h"
#include "game/units/RuntimeDamageModifierSettings.h"
#include "game/units/RuntimeRelativeDamageStatModifier.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The helpers fill only the field their type uses, percent or delta, and leave the other at zero.
DamageStatModifier Relative(float percent) { return {ModifierType::Relative, percent, 0.0f}; }
DamageStatModifier Absolute(float delta) { return {ModifierType::Absolute, 0.0f, delta}; }

// Ground +50 %, then tanks -3.
DamageModifierSettings GroundAndTankSettings()
{
    return {{{EnemyType::Ground, Relative(50.0f)}}, {{EnemyCategory::Tank, Absolute(-3.0f)}}};
}

} // namespace

TEST(DamageModifierSettings, TypeAppliesBeforeCategory)
{
    const RuntimeDamageModifierSettings settings(GroundAndTankSettings());
    // 10 * 1.5 = 15, then 15 - 3 = 12. The reverse order would give (10 - 3) * 1.5 = 10.5, so this
    // value pins the order.
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Ground, EnemyCategory::Tank, 10.0f), 12.0f);
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Ground, EnemyCategory::Car, 10.0f), 15.0f);
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Air, EnemyCategory::Fighter, 10.0f), 10.0f);
    // Water has no type entry, but the tank entry still applies by itself: 10 - 3 = 7.
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Water, EnemyCategory::Tank, 10.0f), 7.0f);
}

TEST(DamageModifierSettings, EmptySettingsLeaveTheDamageExact)
{
    const RuntimeDamageModifierSettings settings;
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Ground, EnemyCategory::Tank, 12.5f), 12.5f);
}

TEST(DamageModifierSettings, AppendReplacesAnEntryInPlaceAndAppendsNewOnes)
{
    RuntimeDamageModifierSettings settings(GroundAndTankSettings());
    // Tank already has an entry, so the new one takes its place at index 0 and the -3 is gone.
    // Trooper is new and goes to the end, which makes two entries, not three.
    settings.Append({{{EnemyType::Air, Relative(100.0f)}},
                     {{EnemyCategory::Tank, Relative(-50.0f)}, {EnemyCategory::Trooper, Absolute(1.0f)}}});

    ASSERT_EQ(settings.CategoryDamageSettings().size(), 2u);
    EXPECT_EQ(settings.CategoryDamageSettings()[0].Category, EnemyCategory::Tank);
    EXPECT_EQ(settings.CategoryDamageSettings()[1].Category, EnemyCategory::Trooper);
    // 10 * 1.5 for the ground type, then the upgrade's tank entry halves it.
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Ground, EnemyCategory::Tank, 10.0f), 7.5f);
    // The old ground entry survives the append: 10 * 1.5 + 1 = 16.
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Ground, EnemyCategory::Trooper, 10.0f), 16.0f);
    EXPECT_FLOAT_EQ(settings.GetDamage(EnemyType::Air, EnemyCategory::Bomber, 10.0f), 20.0f);
}

TEST(DamageModifierSettings, CopiesHaveTheirOwnTables)
{
    const RuntimeDamageModifierSettings original(GroundAndTankSettings());
    RuntimeDamageModifierSettings copy(original);
    // A relative change of 0 % replaces the +50 %, so the copy gives 10. The original must still
    // give 15, which would fail if the two shared a table.
    copy.Append({{{EnemyType::Ground, Relative(0.0f)}}, {}});

    EXPECT_FLOAT_EQ(original.GetDamage(EnemyType::Ground, EnemyCategory::Car, 10.0f), 15.0f);
    EXPECT_FLOAT_EQ(copy.GetDamage(EnemyType::Ground, EnemyCategory::Car, 10.0f), 10.0f);
}

TEST(DamageModifierSettings, RuntimeModifierOfTheWrongSourceIsNeutralAndLogged)
{
    // The capture has to exist before the modifiers are made, or it could miss their errors.
    LogCapture log;
    const RuntimeRelativeDamageStatModifier relative(Absolute(5.0f));
    const RuntimeAbsoluteDamageStatModifier absolute(Relative(50.0f));

    // Neither the 5 nor the 50 % of the mismatched source leaks into the result.
    EXPECT_FLOAT_EQ(relative.ApplyToValue(10.0f), 10.0f);
    EXPECT_FLOAT_EQ(absolute.ApplyToValue(10.0f), 10.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "Wrong source modifier type! Create runtime modifier with default value"), 2);
}

TEST(DamageModifierSettings, RuntimeModifierOfNeitherTypeIsNotCreated)
{
    LogCapture log;
    // The cast makes a value that is neither Relative nor Absolute. Both amounts are set, so an
    // unchanged 10 shows that neither is used, and the factor reads as a neutral 1.
    const DamageStatModifier unknown(static_cast<ModifierType>(7), 50.0f, 5.0f);
    EXPECT_EQ(GetRuntimeModifier(unknown), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Can't create runtime modifier!"));
    EXPECT_FLOAT_EQ(unknown.ApplyToValue(10.0f), 10.0f);
    EXPECT_FLOAT_EQ(unknown.ModifierResultValue(), 1.0f);
}
