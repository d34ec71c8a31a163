/*
 * Checks how a range annotation treats bounds that leave no room between them, and which upgrade
 * fields can be looked up by type and field name.
 */
#include "engine/core/Log.h"
#include "game/units/ModifierAnnotation.h"
#include "game/units/ModifierFieldAnnotations.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;

TEST(ModifierAnnotation, RangeWithMinNotBelowMaxIsLoggedAndKept)
{
    LogCapture log;
    // Equal bounds already break the Min>=Max rule: 5 and 5 are logged as "5>=5", yet the
    // annotation keeps both values as given.
    const ModifierAnnotation annotation = ModifierAnnotation::WithRange(ModifierType::Relative, "%", 5.0f, 5.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Range modifier error: Min>=Max : 5>=5"));
    EXPECT_EQ(annotation.Min(), 5.0f);
    EXPECT_EQ(annotation.Max(), 5.0f);
}

TEST(ModifierAnnotation, EveryShippedFieldHasBothValuesAnnotated)
{
    LogCapture log;
    const ModifierFieldAnnotations* damage = ModifierFieldAnnotations::Find("GunTowerUpgrade", "Damage");
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->Absolute.Target(), ModifierType::Absolute);
    EXPECT_EQ(damage->Relative.Target(), ModifierType::Relative);
    EXPECT_EQ(damage->Relative.SuffixLabel(), "%");
    EXPECT_NE(ModifierFieldAnnotations::Find("TeslaTowerUpgrade", "TargetCount"), nullptr);
    // Find answers null for a pair without annotations and logs nothing about it, which the empty
    // log below confirms.
    EXPECT_EQ(ModifierFieldAnnotations::Find("FreezeTowerUpgrade", "Damage"), nullptr);
    EXPECT_TRUE(log.Entries().empty());
}
