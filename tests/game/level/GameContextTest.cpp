#include "../progress/TemporaryDataFolder.h"
#include "../progress/TestContent.h"

#include "content/levels/CampaignInfo.h"
#include "engine/core/Log.h"
#include "game/world/CampaignGameContext.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/world/Game.h"
#include "game/progress/ProgressManager.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogLevel;

namespace {

// Every test starts and ends without a context, as a fresh run does.
class GameContextTest : public ::testing::Test {
protected:
    GameContextTest() { Game::Provide(nullptr); }
    ~GameContextTest() override { Game::Provide(nullptr); }
};

// The progress of a fresh save, with the Alliance campaign selected.
class CampaignStateUtilityTest : public GameContextTest {
protected:
    CampaignStateUtilityTest()
    {
        Game::Provide(std::make_shared<CampaignGameContext>(&content.Campaign("Alliance")));
    }

    test::TestContent content;
    test::TemporaryDataFolder folder;
    ProgressManager progress;
};

} // namespace

TEST_F(GameContextTest, TheFirstContextIsMadeForTheFirstCampaignWithEveryOtherChoiceAtItsDefault)
{
    test::TestContent content;
    const std::shared_ptr<CampaignGameContext> context = Game::GetContext();
    const CampaignInfo* first = content.Content().GetLevelSettings().Campaigns().front();
    EXPECT_EQ(context->GetCampaign(), first);
    EXPECT_EQ(context->GetSide(), first->TargetSide());
    EXPECT_EQ(context->GetLevel(), nullptr);
    EXPECT_EQ(context->GetLevelMode(), LevelMode::Normal);
    EXPECT_EQ(context->GetGameMode(), GameMode::Campaign);
    EXPECT_EQ(context->GetCampaignMode(), CampaignMode::Normal);
    EXPECT_EQ(context->GetDifficultyLevel(), DifficultyLevel::Easy);
    EXPECT_EQ(Game::GetContext(), context) << "later calls give the same context";

    auto provided = std::make_shared<CampaignGameContext>(&content.Campaign("Empire"));
    Game::Provide(provided);
    EXPECT_EQ(Game::GetContext(), provided);
    EXPECT_EQ(context->GetCampaign(), first) << "a holder of the old context keeps it";
}

TEST_F(GameContextTest, WithoutConfiguredCampaignsTheContextHasNoCampaignAndSaysSo)
{
    engine::LogCapture log;
    const std::shared_ptr<CampaignGameContext> context = Game::GetContext();
    EXPECT_EQ(context->GetCampaign(), nullptr);
    EXPECT_EQ(context->GetSide(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No campaign is configured!"));
}

TEST_F(CampaignStateUtilityTest, AOneShotFlagGivesItsDefaultOnceAndTheOppositeAfterwards)
{
    EXPECT_FALSE(CampaignStateUtility::ProcessBool("X", false));
    EXPECT_TRUE(CampaignStateUtility::GetBool("X", false));
    EXPECT_TRUE(CampaignStateUtility::ProcessBool("X", false));
    EXPECT_TRUE(CampaignStateUtility::ProcessBool("X", false));

    EXPECT_TRUE(CampaignStateUtility::ProcessBool("Y", true));
    EXPECT_FALSE(CampaignStateUtility::GetBool("Y", true));
    EXPECT_FALSE(CampaignStateUtility::ProcessBool("Y", true));
}

TEST_F(CampaignStateUtilityTest, ValuesBelongToTheRecordOfTheSelectedCampaignAndMode)
{
    CampaignStateUtility::SetInt("Counter", 3);
    CampaignStateUtility::SetBool("Flag", true);
    const CampaignProgress& record = progress.GetCampaignProgress(content.Campaign("Alliance"), CampaignMode::Normal);
    EXPECT_EQ(record.GetInt("Counter", 0), 3);
    EXPECT_TRUE(record.GetBool("Flag", false));

    Game::GetContext()->SetCampaignMode(CampaignMode::Hardcore);
    EXPECT_EQ(CampaignStateUtility::GetInt("Counter", -1), -1);
    Game::GetContext()->SetCampaign(&content.Campaign("Empire"));
    Game::GetContext()->SetCampaignMode(CampaignMode::Normal);
    EXPECT_FALSE(CampaignStateUtility::GetBool("Flag", false));
}

TEST_F(CampaignStateUtilityTest, WithoutASelectedCampaignNothingIsKeptAndDefaultsCome)
{
    Game::GetContext()->SetCampaign(nullptr);
    engine::LogCapture log;
    CampaignStateUtility::SetBool("X", true);
    EXPECT_FALSE(CampaignStateUtility::ProcessBool("X", false));
    EXPECT_EQ(CampaignStateUtility::GetInt("N", 7), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No campaign is selected!"));
}
