/*
 * Checks how ability values are worked out from the base content and the opened upgrades, and how
 * the catalog keeps the results. A test opens upgrades in the shared states, prepares an ability,
 * which computes its specs, and then reads the cached specs. Opening an upgrade later has no
 * effect until the ability is prepared again. Content edits passed to the constructor add
 * modifiers where the stock data does not offer the case.
 */
#include "content/abilities/AirStrike.h"
#include "content/abilities/Bomb.h"
#include "content/abilities/EMPBomb.h"
#include "content/abilities/Teleport.h"
#include "engine/core/Log.h"
#include "game/abilities/AbilitySpecsCatalog.h"
#include "game/progress/TestContent.h"
#include "game/units/TestUnits.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;
using gridhold::test::TestContent;
using gridhold::testing::TestUpgradeStates;
using nlohmann::json;

namespace {

// Builds an enabled modifier in its JSON form. A relative value is a percentage, so 50 multiplies
// by 1.5, while an absolute value is added.
json Modifier(const char* type, float value)
{
    // The number goes under the key that belongs to the type; anything other than "Relative" uses
    // the absolute one.
    const bool relative = std::string_view(type) == "Relative";
    return {{"Enabled", true}, {"ModifierType", type}, {relative ? "RelativeValue" : "AbsoluteValue", value}};
}

class AbilitySpecsTest : public ::testing::Test {
protected:
    // The catalog holds a pointer to the states, so upgrades opened during a test are seen at the
    // next preparation.
    void SetUp() override { _catalog.SetUpgradeStates(&_states); }

    template <typename TAbility>
    const auto& Prepare(const TestContent& content, const char* id)
    {
        // The reference cast throws std::bad_cast if the id names an ability of another type,
        // which ends the test at once.
        const auto& ability = dynamic_cast<const TAbility&>(content.GetAbility(id));
        _catalog.PrepareSpecs(ability);
        return _catalog.CachedSpecs(ability);
    }

    TestUpgradeStates _states;
    AbilitySpecsCatalog _catalog;
};

// Pins the stock values from which the other tests calculate, such as the bomb's range of 1.2 and
// the emp's shield damage of 40. If the content changes, their expected numbers must follow.
TEST_F(AbilitySpecsTest, WithoutResearchTheSpecsAreTheBaseValues)
{
    const TestContent content;
    const auto& airStrike = Prepare<AirStrike>(content, "airstrike");
    EXPECT_FLOAT_EQ(airStrike.Damage, 60.0f);
    EXPECT_FLOAT_EQ(airStrike.Range, 1.0f);
    const auto& bomb = Prepare<Bomb>(content, "bomb");
    EXPECT_FLOAT_EQ(bomb.Timer, 2.0f);
    EXPECT_FLOAT_EQ(bomb.Damage, 80.0f);
    EXPECT_FLOAT_EQ(bomb.Range, 1.2f);
    EXPECT_FLOAT_EQ(bomb.Cooldown, 30.0f);
    const auto& emp = Prepare<EMPBomb>(content, "emp");
    EXPECT_FLOAT_EQ(emp.Cooldown, 40.0f);
    EXPECT_FLOAT_EQ(emp.Timer, 2.0f);
    EXPECT_FLOAT_EQ(emp.Damage, 20.0f);
    EXPECT_FLOAT_EQ(emp.ShieldDamage, 40.0f);
    EXPECT_FLOAT_EQ(emp.Range, 1.5f);
    EXPECT_FLOAT_EQ(emp.FreezingDuration, 3.0f);
    const auto& teleport = Prepare<Teleport>(content, "teleport");
    EXPECT_FLOAT_EQ(teleport.Cooldown, 60.0f);
    EXPECT_FLOAT_EQ(teleport.Duration, 4.0f);
    EXPECT_FLOAT_EQ(teleport.Damage, 0.0f);
}

TEST_F(AbilitySpecsTest, BoughtUpgradesChangeOnlyTheirValues)
{
    const TestContent content({{"abilities/bomb.json", [](json& bomb) {
                                    bomb["Upgrades"][1]["Range"] = Modifier("Relative", 50);
                                }}});
    // The edited range upgrade gives 1.2 * 1.5 = 1.8, and the emp's freezing goes from 3 to 4. The
    // values checked beside them must stay at their base.
    _states.Open("BOMB_UP_range");
    _states.Open("EMP_UP_freeze");
    const auto& bomb = Prepare<Bomb>(content, "bomb");
    EXPECT_FLOAT_EQ(bomb.Range, 1.8f);
    EXPECT_FLOAT_EQ(bomb.Damage, 80.0f);
    const auto& emp = Prepare<EMPBomb>(content, "emp");
    EXPECT_FLOAT_EQ(emp.FreezingDuration, 4.0f);
    EXPECT_FLOAT_EQ(emp.ShieldDamage, 40.0f);
    EXPECT_FLOAT_EQ(emp.Range, 1.5f);
}

TEST_F(AbilitySpecsTest, UpgradesCompoundInListOrderAndDisabledModifiersAreSkipped)
{
    const TestContent content({{"abilities/emp.json", [](json& emp) {
                                    emp["Upgrades"][0]["Range"] = Modifier("Absolute", 0.5f);
                                    emp["Upgrades"][1]["ShieldDamage"] = Modifier("Relative", 100);
                                    emp["Upgrades"][1]["ShieldDamage"]["Enabled"] = false;
                                }}});
    // Opened in an order of its own, since the result must depend on the order of the upgrade list
    // and not on the order of buying.
    _states.Open("EMP_UP_shield");
    _states.Open("EMP_UP_freeze");
    _states.Open("EMP_UP_range");
    const auto& emp = Prepare<EMPBomb>(content, "emp");
    // (1.5 + 0.5) * 1.2, not 1.5 * 1.2 + 0.5.
    EXPECT_FLOAT_EQ(emp.Range, 2.4f);
    // The other upgrades raise 40 to 52. The disabled 100 percent modifier would have doubled the
    // value on top of that.
    EXPECT_FLOAT_EQ(emp.ShieldDamage, 52.0f);
}

TEST_F(AbilitySpecsTest, TheTeleportDamageUpgradeChangesTheDamage)
{
    const TestContent content({{"abilities/teleport.json", [](json& teleport) {
                                    // An absolute modifier is needed, as the base damage is 0 and
                                    // a percentage of it would remain 0. The same upgrade still
                                    // lengthens the duration from 4 to 6.
                                    teleport["Upgrades"][0]["Damage"] = Modifier("Absolute", 15);
                                }}});
    _states.Open("TELEPORT_UP_duration");
    const auto& teleport = Prepare<Teleport>(content, "teleport");
    EXPECT_FLOAT_EQ(teleport.Damage, 15.0f);
    EXPECT_FLOAT_EQ(teleport.Duration, 6.0f);
}

TEST_F(AbilitySpecsTest, PreparingAgainFollowsTheResearch)
{
    const TestContent content;
    const auto& airStrike = dynamic_cast<const AirStrike&>(content.GetAbility("airstrike"));
    _catalog.PrepareSpecs(airStrike);
    _states.Open("AIRSTRIKE_UP_damage");
    // The upgrade is already open, but the cached value remains 60 until the second preparation
    // makes it 75.
    EXPECT_FLOAT_EQ(_catalog.CachedSpecs(airStrike).Damage, 60.0f);
    _catalog.PrepareSpecs(airStrike);
    EXPECT_FLOAT_EQ(_catalog.CachedSpecs(airStrike).Damage, 75.0f);
}

TEST_F(AbilitySpecsTest, UnpreparedSpecsAreComputedWithAnError)
{
    const TestContent content;
    const auto& teleport = dynamic_cast<const Teleport&>(content.GetAbility("teleport"));
    _states.Open("TELEPORT_UP_duration");
    LogCapture log;
    // Reading without preparing still gives the upgraded duration. The second read finds the
    // stored result, which is why the error is logged once and not twice.
    EXPECT_FLOAT_EQ(_catalog.CachedSpecs(teleport).Duration, 6.0f);
    EXPECT_FLOAT_EQ(_catalog.CachedSpecs(teleport).Duration, 6.0f);
    EXPECT_EQ(log.Count(LogLevel::Error, "Ability cached specs are empty! Trying to recalculate."), 1);
}

TEST_F(AbilitySpecsTest, WithoutUpgradeStatesNothingCountsAsBought)
{
    const TestContent content;
    _states.Open("BOMB_UP_damage");
    // Null states are allowed: the open damage upgrade is then ignored and the bomb keeps its base
    // 80.
    _catalog.SetUpgradeStates(nullptr);
    EXPECT_FLOAT_EQ(Prepare<Bomb>(content, "bomb").Damage, 80.0f);
}

} // namespace
