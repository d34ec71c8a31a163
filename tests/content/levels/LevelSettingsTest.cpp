/*
 * Checks the lookups that find levels and campaigns by id, campaign or scene name. They are filled
 * by InitGameSettings on a bootstrap created from the content, and before that they find nothing.
 * The fixture loads an edited folder in which one level belongs to two campaigns, and each test
 * decides when, or whether, to initialise it. The last test holds two contents side by side to
 * show that neither fills nor empties the lookups of the other.
 */
#include "content/ContentDatabase.h"
#include "content/ContentFolder.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

namespace gridhold {
namespace {

// Owns the loaded content through _result. _content and _settings merely point into it, so they
// are usable as long as _result.Content is neither reset nor replaced.
class LevelSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Empire lists Alliance's first level too: a level may belong to several campaigns.
        _folder.Edit("campaigns/Empire.json",
                     [](nlohmann::json& campaign) { campaign["Levels"].push_back("Level_01_Alliance"); });
        _result = _folder.Load();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use the
        // pointers without checking them. The first problem is read when the assertion fails, not
        // on success.
        ASSERT_NE(_result.Content, nullptr) << _result.Problems.front().ToString();
        _content = _result.Content.get();
        _settings = &_content->GetLevelSettings();
    }

    testing::ContentFolder _folder;
    ContentLoadResult _result;
    ContentDatabase* _content = nullptr;
    const LevelSettings* _settings = nullptr;
};

// Before initialisation the records are loaded but the lookups are empty. An unknown campaign is
// also logged as an error, so a forgotten bootstrap shows up in the log.
TEST_F(LevelSettingsTest, LookupsAreEmptyUntilInit)
{
    EXPECT_EQ(_settings->GetLevelInfoById("Level_01_Alliance"), nullptr);
    engine::LogCapture log;
    EXPECT_TRUE(_settings->GetLevelsForCampaign("Alliance").empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Campaign \"Alliance\" is not configured"));
}

TEST_F(LevelSettingsTest, LevelsAreFoundByIdSceneAndCampaign)
{
    _content->CreateBootstrap().InitGameSettings();
    _content->CreateBootstrap().InitGameSettings(); // running twice rebuilds, it does not duplicate

    const CampaignLevel* first = _content->CampaignLevels().Find("Level_01_Alliance");
    // Both campaigns list this level, and the answer is Alliance, not the campaign whose list was
    // extended.
    EXPECT_EQ(_settings->GetCampaignForLevel("Level_01_Alliance")->Id(), "Alliance");
    EXPECT_EQ(_settings->GetCampaignForLevel("Level_03_Empire")->Id(), "Empire");
    EXPECT_EQ(_settings->GetCampaignForLevel("Level_42_Nowhere"), nullptr);
    EXPECT_EQ(_settings->GetLevelInfoById("Level_01_Alliance"), first);
    // Three levels of its own and the one added by the fixture. Had the second run above added to
    // the lists, this would be 8.
    EXPECT_EQ(_settings->GetLevelsForCampaign("Empire").size(), 4u);
    EXPECT_EQ(_settings->GetCampaign("Empire")->Levels().back(), first);

    // The scene names of the modes lead back to the same level, and a scene that belongs to no
    // level gives null.
    EXPECT_EQ(_settings->GetLevelBySceneName("Level_01_Alliance_Iron"), first);
    EXPECT_EQ(_settings->GetLevelBySceneName("Gameplay"), nullptr);
    EXPECT_EQ(_settings->GetLevelModeBySceneName("Level_02_Empire"), LevelMode::Normal);
    EXPECT_EQ(_settings->GetLevelModeBySceneName("Level_02_Empire_Heroic"), LevelMode::Heroic);
    EXPECT_EQ(_settings->GetLevelModeBySceneName("Level_02_Empire_Iron"), LevelMode::Iron);
    // An unknown scene also counts as Normal, so the mode alone does not tell whether a scene is a
    // level.
    EXPECT_EQ(_settings->GetLevelModeBySceneName("LevelsMenu"), LevelMode::Normal);

    engine::LogCapture log;
    EXPECT_EQ(_settings->GetCampaign("Survival"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Campaign \"Survival\" is not configured"));
}

// The lookups belong to the content and are not shared. Initialising one must leave the other
// empty, and both must then return records of their own database.
TEST_F(LevelSettingsTest, TwoContentsKeepTheirOwnLookups)
{
    testing::ContentFolder otherFolder;
    ContentLoadResult other = otherFolder.Load();
    ASSERT_NE(other.Content, nullptr);
    const LevelSettings& otherSettings = other.Content->GetLevelSettings();

    _content->CreateBootstrap().InitGameSettings();
    EXPECT_EQ(otherSettings.GetLevelInfoById("Level_01_Alliance"), nullptr) << "the other content is not initialised";

    other.Content->CreateBootstrap().InitGameSettings();
    EXPECT_EQ(otherSettings.GetLevelInfoById("Level_01_Alliance"), other.Content->CampaignLevels().Find("Level_01_Alliance"));
    EXPECT_EQ(_settings->GetLevelInfoById("Level_01_Alliance"), _content->CampaignLevels().Find("Level_01_Alliance"));
    // Only the edited copy lists the first level in two campaigns.
    EXPECT_EQ(_settings->GetLevelsForCampaign("Empire").size(), otherSettings.GetLevelsForCampaign("Empire").size() + 1);

    // Destroys the fixture's content, after which _content and _settings dangle. The other content
    // must go on answering from its own records.
    _result.Content.reset();
    EXPECT_EQ(otherSettings.GetCampaignForLevel("Level_02_Empire")->Id(), "Empire");
}

} // namespace
} // namespace gridhold
