/*
 * Tests the rules by which a campaign level answers for a game mode, a difficulty or a number of
 * stars: research points, lives, tower caps, scenes, money and bonuses. A helper turns a few JSON
 * fields into a level through the real loader, so a test names the fields it cares about and the
 * loader's defaults fill the rest. Those defaults are therefore part of what is tested, and
 * changing one breaks the numbers here.
 */
#include "content/ContentDatabase.h"
#include "content/json/ReferenceResolver.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/LevelLoader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace gridhold {
namespace {

// Builds a level from its JSON fields the way the loader does; references stay unresolved.
std::unique_ptr<CampaignLevel> MakeLevel(nlohmann::json fields)
{
    // Set after the caller's fields, so these two values win over any passed in. Calling with
    // empty braces gives a null JSON value, which becomes an object at this first assignment.
    fields["SceneName"] = "Level_07_Test";
    fields["RewardCurrency"] = "Dollar";
    // Static, so the database outlives the levels returned from here.
    static ContentDatabase content;
    std::vector<ContentProblem> problems;
    std::vector<LocalizationKeyUse> keys;
    // The loader notes references here and nothing resolves them, so the reward currency can be
    // named although the database is empty.
    ReferenceResolver references;
    auto level = LevelLoader::LoadCampaignLevel(fields, "Level_07_Test", {"levels/Level_07_Test.json", problems, keys}, content,
                                                references);
    // A mistake in the fields of a test shows up as a failure of that test. The failure is not
    // fatal, and the level is still returned.
    for (const ContentProblem& problem : problems) {
        ADD_FAILURE() << problem.ToString();
    }
    return level;
}

// The third is taken first, in whole numbers, and then multiplied by the stars gained: 31 / 3 =
// 10, so three stars give 30 and not 31. More than three stars' worth of progress pays the full
// reward of 31. No gain, or a negative one, pays nothing. The standard level uses the default
// reward of 30.
TEST(CampaignLevelTest, NormalResearchPointsAreAThirdOfTheRewardPerStar)
{
    const auto standard = MakeLevel({});
    const auto odd = MakeLevel({{"NormalReserchPointsReward", 31}});
    const struct {
        int Delta;
        int Standard;
        int Odd;
    } cases[] = {{-1, 0, 0}, {0, 0, 0}, {1, 10, 10}, {2, 20, 20}, {3, 30, 30}, {4, 30, 31}};
    for (const auto& c : cases) {
        EXPECT_EQ(standard->GetResearchPointReward(LevelMode::Normal, c.Delta), c.Standard) << c.Delta;
        EXPECT_EQ(odd->GetResearchPointReward(LevelMode::Normal, c.Delta), c.Odd) << c.Delta;
    }
    // Without a number of stars the call gives the full reward.
    EXPECT_EQ(standard->GetResearchPointReward(LevelMode::Normal), 30);
}

// There is no split by stars in these modes: any gain above 0 pays the full amount, 25 as set for
// Heroic and 20 by default for Iron. A mode outside the enum pays nothing in either form of the
// call.
TEST(CampaignLevelTest, HeroicAndIronPayTheirWholeRewardForAnyImprovement)
{
    const auto level = MakeLevel({{"HeroicResearchPointsReward", 25}});
    EXPECT_EQ(level->GetResearchPointReward(LevelMode::Heroic, 0), 0);
    EXPECT_EQ(level->GetResearchPointReward(LevelMode::Heroic, 1), 25);
    EXPECT_EQ(level->GetResearchPointReward(LevelMode::Iron, 2), 20);
    EXPECT_EQ(level->GetResearchPointReward(LevelMode::Iron), 20);
    EXPECT_EQ(level->GetResearchPointReward(static_cast<LevelMode>(7), 3), 0);
    EXPECT_EQ(level->GetResearchPointReward(static_cast<LevelMode>(7)), 0);
}

// The numbers for Heroic and Iron have no effect by themselves. With the restriction off, those
// modes use the normal 20 lives even though 5 and 1 are given.
TEST(CampaignLevelTest, LivesFollowAModeOnlyWhenItsRestrictionIsOn)
{
    const auto unrestricted = MakeLevel({{"LifesCount", 20}, {"HeroicLifesCount", 5}, {"IronLifesCount", 1}});
    const auto restricted = MakeLevel({{"LifesCount", 20}, {"HeroicLifeRestriction", true}, {"HeroicLifesCount", 5},
                                       {"IronLifeRestriction", true}, {"IronLifesCount", 1}});
    for (const LevelMode mode : {LevelMode::Normal, LevelMode::Heroic, LevelMode::Iron}) {
        EXPECT_EQ(unrestricted->GetLifesCount(mode), 20);
    }
    EXPECT_EQ(restricted->GetLifesCount(LevelMode::Normal), 20);
    EXPECT_EQ(restricted->GetLifesCount(LevelMode::Heroic), 5);
    EXPECT_EQ(restricted->GetLifesCount(LevelMode::Iron), 1);
}

// No value means that there is no cap. A cap that is set without its restriction is ignored, and
// the Iron restriction does not reach Normal or Heroic.
TEST(CampaignLevelTest, ATowerLevelCapHoldsOnlyInItsModeWhenItsRestrictionIsOn)
{
    const auto unrestricted = MakeLevel({{"HeroicMaxTowerLevel", 2}, {"IronMaxTowerLevel", 1}});
    const auto restricted = MakeLevel({{"IronTowerLevelRestriction", true}, {"IronMaxTowerLevel", 2}});
    for (const LevelMode mode : {LevelMode::Normal, LevelMode::Heroic, LevelMode::Iron}) {
        EXPECT_EQ(unrestricted->GetMaxTowerLevel(mode), std::nullopt);
    }
    EXPECT_EQ(restricted->GetMaxTowerLevel(LevelMode::Normal), std::nullopt);
    EXPECT_EQ(restricted->GetMaxTowerLevel(LevelMode::Heroic), std::nullopt);
    EXPECT_EQ(restricted->GetMaxTowerLevel(LevelMode::Iron), 2);
}

// The mode's suffix is added to the normal scene name. A mode outside the enum gets the normal
// scene, and a scene named for Iron leaves the Heroic one derived.
TEST(CampaignLevelTest, ModeScenesDeriveFromTheNormalSceneUnlessNamed)
{
    const auto derived = MakeLevel({});
    EXPECT_EQ(derived->GetSceneName(LevelMode::Normal), "Level_07_Test");
    EXPECT_EQ(derived->GetSceneName(LevelMode::Heroic), "Level_07_Test_Heroic");
    EXPECT_EQ(derived->GetSceneName(LevelMode::Iron), "Level_07_Test_Iron");
    EXPECT_EQ(derived->GetSceneName(static_cast<LevelMode>(9)), "Level_07_Test");

    const auto named = MakeLevel({{"IronModeSceneName", "Quarry_Night"}});
    EXPECT_EQ(named->GetSceneName(LevelMode::Iron), "Quarry_Night");
    EXPECT_EQ(named->GetSceneName(LevelMode::Heroic), "Level_07_Test_Heroic");
}

TEST(CampaignLevelTest, MoneyAndBaseRewardFollowTheMode)
{
    // Start funds and reward behave differently: Heroic and Iron start with their own default of
    // 100 instead of the 300 given, while the base reward of 120 holds in the three modes until a
    // custom one is switched on.
    const auto defaults = MakeLevel({{"StartFunds", 300}, {"Reward", 120}});
    EXPECT_EQ(defaults->GetStartFunds(LevelMode::Normal), 300);
    EXPECT_EQ(defaults->GetStartFunds(LevelMode::Heroic), 100);
    EXPECT_EQ(defaults->GetStartFunds(LevelMode::Iron), 100);
    for (const LevelMode mode : {LevelMode::Normal, LevelMode::Heroic, LevelMode::Iron}) {
        EXPECT_EQ(defaults->GetBaseReward(mode), 120);
    }
    // Heroic switches its custom reward on without giving an amount, so the default of 10 replaces
    // 120. Iron gives its own 40.
    const auto custom = MakeLevel({{"Reward", 120}, {"HeroicCustomReward", true}, {"IronCustomReward", true}, {"IronCustomBaseReward", 40}});
    EXPECT_EQ(custom->GetBaseReward(LevelMode::Normal), 120);
    EXPECT_EQ(custom->GetBaseReward(LevelMode::Heroic), 10);
    EXPECT_EQ(custom->GetBaseReward(LevelMode::Iron), 40);
}

// Hardcore has no field of its own in this test and must give 0, not the bonus of the nearest
// difficulty.
TEST(CampaignLevelTest, DifficultyBonusIgnoresTheModeAndHardcorePaysNone)
{
    const auto level = MakeLevel({{"EasyRewardBonus", 5}, {"NormalRewardBonus", 20}, {"HardRewardBonus", 40}});
    for (const LevelMode mode : {LevelMode::Normal, LevelMode::Heroic, LevelMode::Iron}) {
        EXPECT_EQ(level->GetDifficultyBonus(mode, DifficultyLevel::Easy), 5);
        EXPECT_EQ(level->GetDifficultyBonus(mode, DifficultyLevel::Normal), 20);
        EXPECT_EQ(level->GetDifficultyBonus(mode, DifficultyLevel::Hard), 40);
        EXPECT_EQ(level->GetDifficultyBonus(mode, DifficultyLevel::Hardcore), 0);
    }
}

TEST(CampaignLevelTest, StarBonusesAndModeBonuses)
{
    const auto level = MakeLevel({{"TwoStarsBonus", 15}, {"ThreeStarsBonus", 30}});
    // The bonus goes by steps: nothing below two stars, 15 at two, 30 from three on. Four stars do
    // not raise it further.
    const std::pair<int, int> health[] = {{0, 0}, {1, 0}, {2, 15}, {3, 30}, {4, 30}};
    for (const auto& [stars, bonus] : health) {
        EXPECT_EQ(level->HealthBonus(stars), bonus) << stars;
        EXPECT_EQ(level->GetModeBonus(LevelMode::Normal, stars), bonus) << stars;
    }
    // Outside Normal the stars are not turned into the star bonus: two stars would give 15, but
    // Heroic gives its default 10 and Iron its default 20.
    EXPECT_EQ(level->GetModeBonus(LevelMode::Heroic, 2), 10);
    EXPECT_EQ(level->GetModeBonus(LevelMode::Iron, 2), 20);
    EXPECT_EQ(level->GetModeBonus(static_cast<LevelMode>(5), 3), 0);
}

} // namespace
} // namespace gridhold
