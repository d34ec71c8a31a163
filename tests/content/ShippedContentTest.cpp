#include "content/ContentDatabase.h"
#include "content/ContentFolder.h"
#include "content/ContentLoader.h"
#include "content/ValidateCommand.h"
#include "content/levels/Bootstrap.h"
#include "content/research/IUpgradeTreeElement.h"
#include "content/units/UnitLevel.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <set>

namespace gridhold {
namespace {

// Problems are added as separate failures before the assertion, so a refused load shows its full
// list of reasons and not just a null pointer.
TEST(ShippedContentTest, LoadsWithoutProblems)
{
    const ContentLoadResult result = ContentLoader::Load(GRIDHOLD_DATA_SOURCE_DIR);
    for (const ContentProblem& problem : result.Problems) {
        ADD_FAILURE() << problem.ToString();
    }
    ASSERT_NE(result.Content, nullptr);
}

// Success is exit code 0 and a single line break in the output, so a note added on a line of its
// own would fail this test.
TEST(ShippedContentTest, ValidateCommandSummarisesInOneLine)
{
    const ValidateCommandResult result = ValidateCommand::Run(GRIDHOLD_DATA_SOURCE_DIR);
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(std::count(result.Output.begin(), result.Output.end(), '\n'), 1);
    EXPECT_NE(result.Output.find("2 campaigns"), std::string::npos) << result.Output;
}

TEST(ShippedContentTest, CampaignsChainTheirLevelsThroughChildLevels)
{
    const ContentDatabase& content = testing::ShippedContent();
    const std::pair<const char*, int> campaigns[] = {{"Alliance", 5}, {"Empire", 3}};
    for (const auto& [id, minimumLevels] : campaigns) {
        SCOPED_TRACE(id);
        const CampaignInfo* campaign = content.Campaigns().Find(id);
        ASSERT_NE(campaign, nullptr);
        EXPECT_EQ(campaign->CampaignName(), id);
        EXPECT_EQ(campaign->TargetSide(), content.Sides().Find(id));
        ASSERT_GE(static_cast<int>(campaign->Levels().size()), minimumLevels);
        EXPECT_TRUE(campaign->Levels().front()->IsLevelOpenedAtStart());
        for (std::size_t i = 0; i < campaign->Levels().size(); ++i) {
            const CampaignLevel* level = campaign->Levels()[i];
            EXPECT_EQ(level->Id(), fmt::format("Level_{:02}_{}", i + 1, id));
            EXPECT_EQ(level->Number(), static_cast<int>(i + 1));
            EXPECT_GT(level->LifesCount(), 0);
            EXPECT_GT(level->StartFunds(), 0);
            EXPECT_GT(level->Reward(), 0);
            EXPECT_EQ(level->RewardCurrency(), content.Currencies().Find("Dollar"));
            if (i + 1 < campaign->Levels().size()) {
                EXPECT_EQ(level->ChildLevels(), std::vector<const CampaignLevel*> {campaign->Levels()[i + 1]});
            }
            // The mode menu promises Hardcore to whoever wins a campaign.
            EXPECT_EQ(level->UnlocksHardcore(), level == campaign->LastLevel()) << level->Id();
        }
    }
}

TEST(ShippedContentTest, SidesOfferSixTowersFourAbilitiesAndFourBoosters)
{
    const ContentDatabase& content = testing::ShippedContent();
    for (const auto& side : content.Sides().All()) {
        SCOPED_TRACE(side->Id());
        // The five tower kinds, the gun twice: once against ground and once against air.
        EXPECT_EQ(side->DefenseUnits().size(), 6u);
        EXPECT_EQ(side->SpecialUnits().size(), 4u);
        EXPECT_EQ(side->Boosters().size(), 4u);
        EXPECT_EQ(side->GetEnemies().size(), 8u);
    }
    // The set drops repeats, so its size is the number of different types in use, which must be
    // four across the enemies of the content.
    std::set<EnemyType> types;
    for (const auto& enemy : content.Enemies().All()) {
        types.insert(enemy->Controller().Type());
        EXPECT_GT(enemy->Controller().HealthSet.GetValue(DifficultyLevel::Hardcore),
                  enemy->Controller().HealthSet.GetValue(DifficultyLevel::Easy))
            << enemy->Id();
    }
    EXPECT_EQ(types.size(), 4u);
}

TEST(ShippedContentTest, EveryResearchElementIsPlacedInItsTree)
{
    const ContentDatabase& content = testing::ShippedContent();
    // The pointers are borrowed from the content. Units and abilities share the IUpgradable
    // interface, so one loop can check the trees of both.
    std::vector<const IUpgradable*> items;
    for (const auto& unit : content.Units().All()) {
        items.push_back(unit.get());
        EXPECT_GE(unit->GetLevels().size(), 3u) << unit->Id();
        EXPECT_LE(unit->GetLevels().size(), 4u) << unit->Id();
        EXPECT_EQ(unit->GetLevels().front()->GetPrice(), 0) << "the first level is open from the start";
    }
    for (const auto& ability : content.Abilities().All()) {
        items.push_back(ability.get());
    }
    for (const IUpgradable* item : items) {
        for (const IUpgradeTreeElement* element : item->GetTreeElements()) {
            // A tree treats the position (0, 0) as not placed, so an element that has an entry but
            // no real cell fails here too.
            EXPECT_TRUE(item->IsUpgradePlaced(element->GetId())) << item->Id() << " " << element->GetId();
        }
    }
}

TEST(ShippedContentTest, BootstrapInitialisesTheSettingsSoLookupsWork)
{
    testing::ContentFolder folder;
    ContentLoadResult result = folder.Load();
    ASSERT_NE(result.Content, nullptr);

    // The capture has to exist before the bootstrap runs, because the messages are logged during
    // InitGameSettings.
    engine::LogCapture log;
    result.Content->CreateBootstrap().InitGameSettings();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "StartInitGame"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Init level settings"));

    const LevelSettings& settings = result.Content->GetLevelSettings();
    // The lookup must give the very record the database holds, not an equal copy, so pointers are
    // compared.
    EXPECT_EQ(settings.GetLevelInfoById("Level_03_Empire"), result.Content->CampaignLevels().Find("Level_03_Empire"));
    EXPECT_EQ(settings.GetCampaignForLevel("Level_02_Empire")->Id(), "Empire");
    // Unlike the lower limit used for the campaign chain, this count is exact and changes when
    // Alliance gains a level.
    EXPECT_EQ(settings.GetLevelsForCampaign("Alliance").size(), 5u);
    EXPECT_EQ(result.Content->GetUnitSettings().Sides().size(), 2u);
    EXPECT_EQ(result.Content->GetEnemiesSettings().Sides().size(), 2u);
}

} // namespace
} // namespace gridhold
