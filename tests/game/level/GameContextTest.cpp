/*
 * Checks the context that holds the player's current choices of campaign, mode and difficulty, and
 * the campaign values stored for them. Each test gets its own application services with a
 * temporary data folder, so nothing carries over between tests. The context selects a progress
 * record, and `CampaignStateUtility` reads and writes flags and counters in that record.
 */
#include "../progress/TemporaryDataFolder.h"
#include "../progress/TestContent.h"

#include "content/levels/CampaignInfo.h"
#include "content/levels/LevelSettings.h"
#include "engine/core/Log.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/world/CampaignGameContext.h"
#include "game/world/Game.h"

#include <gtest/gtest.h>

using namespace gridhold;
using engine::LogLevel;

namespace {

// Fresh application services over the shipped content, as a fresh run has them.
class GameContextTest : public ::testing::Test {
protected:
    // The services are built from the content and the folder, so these two come first and are
    // destroyed last.
    test::TestContent content;
    test::TemporaryDataFolder folder;
    AppServices app {content.Content(), folder.Path()};
};

// The progress of a fresh save, with the Alliance campaign selected.
class CampaignStateUtilityTest : public GameContextTest {
protected:
    CampaignStateUtilityTest() { app.GetGame().Provide(std::make_shared<CampaignGameContext>(&content.Campaign("Alliance"))); }

    // The reference is valid while the game keeps this context; providing another may end its
    // life.
    CampaignGameContext& Context() { return *app.GetGame().GetContext(); }
    // Over the record of the context's current campaign and mode, as a level makes it.
    CampaignStateUtility State() { return CampaignStateUtility(app.GetCampaignProgress(Context())); }
};

} // namespace

// The context is shared: repeated calls return the same object, and `Provide` swaps in another
// without altering the old one, which a holder can go on using.
TEST_F(GameContextTest, TheFirstContextIsMadeForTheFirstCampaignWithEveryOtherChoiceAtItsDefault)
{
    const std::shared_ptr<CampaignGameContext> context = app.GetGame().GetContext();
    const CampaignInfo* first = content.Content().GetLevelSettings().Campaigns().front();
    EXPECT_EQ(context->GetCampaign(), first);
    EXPECT_EQ(context->GetSide(), first->TargetSide());
    EXPECT_EQ(context->GetLevel(), nullptr);
    EXPECT_EQ(context->GetLevelMode(), LevelMode::Normal);
    EXPECT_EQ(context->GetGameMode(), GameMode::Campaign);
    EXPECT_EQ(context->GetCampaignMode(), CampaignMode::Normal);
    EXPECT_EQ(context->GetDifficultyLevel(), DifficultyLevel::Easy);
    EXPECT_EQ(app.GetGame().GetContext(), context) << "later calls give the same context";

    auto provided = std::make_shared<CampaignGameContext>(&content.Campaign("Empire"));
    app.GetGame().Provide(provided);
    EXPECT_EQ(app.GetGame().GetContext(), provided);
    EXPECT_EQ(context->GetCampaign(), first) << "a holder of the old context keeps it";
}

// The two applications share the content but not the game or the folder, so choosing the Empire in
// one leaves the other on the first campaign.
TEST_F(GameContextTest, TwoApplicationsKeepTheirOwnContexts)
{
    test::TemporaryDataFolder otherFolder;
    AppServices other(content.Content(), otherFolder.Path());
    app.GetGame().Provide(std::make_shared<CampaignGameContext>(&content.Campaign("Empire")));
    EXPECT_EQ(other.GetGame().GetContext()->GetCampaign(), content.Content().GetLevelSettings().Campaigns().front());
    EXPECT_EQ(app.GetGame().GetContext()->GetCampaign(), &content.Campaign("Empire"));
}

// Uses a plain test, as no shipped content is wanted. The capture has to exist before
// `GetContext`, which is where the missing campaign is reported. The context itself is still
// created, just without campaign or side.
TEST(GameContext, WithoutConfiguredCampaignsTheContextHasNoCampaignAndSaysSo)
{
    const LevelSettings noCampaigns;
    Game game(noCampaigns);
    engine::LogCapture log;
    const std::shared_ptr<CampaignGameContext> context = game.GetContext();
    EXPECT_EQ(context->GetCampaign(), nullptr);
    EXPECT_EQ(context->GetSide(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No campaign is configured!"));
}

// The first `ProcessBool` returns the default and stores its opposite, which later calls return
// whatever default they pass. "X" runs from false to true, and "Y" mirrors it.
TEST_F(CampaignStateUtilityTest, AOneShotFlagGivesItsDefaultOnceAndTheOppositeAfterwards)
{
    CampaignStateUtility state = State();
    EXPECT_FALSE(state.ProcessBool("X", false));
    EXPECT_TRUE(state.GetBool("X", false));
    EXPECT_TRUE(state.ProcessBool("X", false));
    EXPECT_TRUE(state.ProcessBool("X", false));

    EXPECT_TRUE(state.ProcessBool("Y", true));
    EXPECT_FALSE(state.GetBool("Y", true));
    EXPECT_FALSE(state.ProcessBool("Y", true));
}

// Values written through one utility are found in the application's own record. Defaults such as
// -1 differ from the stored 3, so a leak between records would show.
TEST_F(CampaignStateUtilityTest, ValuesBelongToTheRecordOfTheSelectedCampaignAndMode)
{
    State().SetInt("Counter", 3);
    State().SetBool("Flag", true);
    const CampaignProgress& record = app.Progress().GetCampaignProgress(content.Campaign("Alliance"), CampaignMode::Normal);
    EXPECT_EQ(record.GetInt("Counter", 0), 3);
    EXPECT_TRUE(record.GetBool("Flag", false));

    // The record depends on campaign and mode together, so `State` is called anew after each
    // change.
    Context().SetCampaignMode(CampaignMode::Hardcore);
    EXPECT_EQ(State().GetInt("Counter", -1), -1);
    Context().SetCampaign(&content.Campaign("Empire"));
    // Returning to normal mode leaves the campaign as the only difference from the record that
    // holds the flag.
    Context().SetCampaignMode(CampaignMode::Normal);
    EXPECT_FALSE(State().GetBool("Flag", false));
}

// Had the `SetBool` been kept, `ProcessBool` would return true here. With no record behind it, the
// write is dropped and reads return the default they are given.
TEST_F(CampaignStateUtilityTest, WithoutASelectedCampaignNothingIsKeptAndDefaultsCome)
{
    Context().SetCampaign(nullptr);
    engine::LogCapture log;
    CampaignStateUtility state = State();
    state.SetBool("X", true);
    EXPECT_FALSE(state.ProcessBool("X", false));
    EXPECT_EQ(state.GetInt("N", 7), 7);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No campaign is selected!"));
}
