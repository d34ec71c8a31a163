/*
 * Exercises a campaign's saved record: level states, scores, research points, upgrades, currencies
 * and boosters, and the save and manager around it. The fixture edits test content, builds a
 * PlayerProgress from its level settings and validates it, which fills the records the tests then
 * change. Most checks read the record back in memory; those about saving read the file into a
 * second PlayerProgress and compare. The later tests go through ProgressManager and AppServices,
 * which load or create their own progress instead of using the fixture's. Listeners and log
 * captures record what was reported along the way.
 */
#include "TemporaryDataFolder.h"
#include "TestContent.h"

#include "game/app/AppServices.h"
#include "game/progress/PlayerProgress.h"
#include "game/progress/ProgressManager.h"
#include "game/world/CampaignGameContext.h"

#include "content/research/IUpgradeTreeElement.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>

using namespace gridhold;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The Alliance chain 01 -> 02 -> 03 -> 04 -> 05 with the default research rewards, 02 unlocking
// Hardcore, the laser tower waiting for level 03, and the gun's fire rate upgrade waiting for two
// parents in its research tree: the third level and the range upgrade.
std::vector<test::TestContent::Edit> Edits()
{
    // Fixed rewards keep the expected balances below computable by hand: a Normal score of 2 out
    // of 3 pays 30 * 2 / 3 = 20, and a Heroic or Iron score of 2 pays the full 20.
    const auto defaultRewards = [](nlohmann::json& level) {
        level["NormalReserchPointsReward"] = 30;
        level["HeroicResearchPointsReward"] = 20;
        level["IronResearchPointsReward"] = 20;
    };
    return {
        {"levels/Level_01_Alliance.json", defaultRewards},
        {"levels/Level_02_Alliance.json",
         [&](nlohmann::json& level) {
             defaultRewards(level);
             level["UnlocksHardcore"] = true;
         }},
        {"units/laser.json",
         [](nlohmann::json& unit) {
             unit["UnlockWithLevel"] = true;
             unit["TargetLevel"] = "Level_03_Alliance";
         }},
        {"units/gun.json",
         [](nlohmann::json& unit) {
             // The tree stores links on the parent, as a list of children, so a second parent for
             // the fire rate upgrade is added by editing the range upgrade. The assignment
             // replaces whatever children that item listed before.
             for (nlohmann::json& item : unit["Tree"]["Items"]) {
                 if (item["UpgradeId"] == "GUN_UP_range") {
                     item["ChildUpgrades"] = nlohmann::json::array({"GUN_UP_firerate"});
                 }
             }
         }},
    };
}

// Gives a test a validated save whose file lies in a temporary folder, with record as a shortcut
// to the Alliance record of the normal campaign mode. Changes made through record are changes to
// save, so syncing save writes them.
class CampaignProgressTest : public ::testing::Test {
protected:
    CampaignProgressTest()
        : save("Slot_1", content.Content().GetLevelSettings()),
          record(*save.CampaignProgresses.at("Alliance").normalCampaignModeProgress)
    {
        // Validate fills the records from the configuration: level states, items, free upgrades
        // and starting boosters. Without it the tests would start from a record with no entries to
        // work on.
        save.SetFile(folder.Main());
        save.Validate();
    }

    // The id is built with a fixed leading zero, so number must be a single digit: 3 gives
    // Level_03_Alliance.
    const CampaignLevel& Level(int number) const
    {
        return content.Level("Level_0" + std::to_string(number) + "_Alliance");
    }

    // Members are initialised in this order, not in that of the constructor's list: save needs
    // content, and record refers into save. Reordering them would use objects that are not yet
    // built.
    test::TemporaryDataFolder folder;
    test::TestContent content {Edits()};
    PlayerProgress save;
    CampaignProgress& record;
};

} // namespace

TEST_F(CampaignProgressTest, ValidationFillsAFreshRecordFromTheConfiguration)
{
    const CampaignInfo& alliance = content.Campaign("Alliance");
    ASSERT_EQ(record.LevelConfigs.size(), alliance.Levels().size());
    EXPECT_EQ(record.GetLevelState(Level(1)), LevelState::Opened);
    // Only the first level starts open; the rest of the chain waits for its predecessor to be
    // completed.
    for (int number = 2; number <= 5; ++number) {
        EXPECT_EQ(record.GetLevelState(Level(number)), LevelState::Closed) << number;
    }
    const Side& side = *alliance.TargetSide();
    // Items are stored with the defense units first and the special units after them, which is why
    // the first and last entries are compared with the ends of those two lists.
    ASSERT_EQ(record.ItemConfigs.size(), side.DefenseUnits().size() + side.SpecialUnits().size());
    EXPECT_EQ(record.ItemConfigs.front().Id, side.DefenseUnits().front()->Id());
    EXPECT_EQ(record.ItemConfigs.back().Id, side.SpecialUnits().back()->Id());
    // Free tree elements are owned from the start, paid ones are not.
    const Unit& gun = content.GetUnit("gun");
    for (const IUpgradeTreeElement* element : gun.GetTreeElements()) {
        EXPECT_EQ(record.GetUpgradeState(gun, *element), element->GetPrice() <= 0 ? UpgradeState::Opened : UpgradeState::Closed)
            << element->GetId();
    }
    ASSERT_EQ(record.IngameGoodConfigs.size(), side.Boosters().size());
    for (const Booster* booster : side.Boosters()) {
        EXPECT_EQ(record.GetBoosterCount(*booster), booster->StartCount()) << booster->Id();
    }
    // A fresh record starts on Normal, and the score tests below rely on it when they do not set a
    // difficulty.
    EXPECT_EQ(record.GetCurrentDifficultyLevel(), DifficultyLevel::Normal);
}

TEST_F(CampaignProgressTest, CompletingALevelOpensItsChildrenOnceAndUnlocksHardcore)
{
    // Declared before the subscription, so it is destroyed after it and the listener cannot write
    // to a dead vector.
    std::vector<std::string> opened;
    const auto subscription = record.OnLevelOpened.Subscribe([&](const CampaignLevel& level) { opened.push_back(level.Id()); });

    // Level 2 is still closed here, so the call must have no effect; had it opened level 3, the
    // list of opened ids below would start differently.
    record.CompleteLevel(Level(2));
    EXPECT_EQ(record.GetLevelState(Level(2)), LevelState::Closed) << "a closed level cannot be completed";

    // Order matters: completing level 1 opens level 2, and only then can level 2 be completed.
    record.CompleteLevel(Level(1));
    record.CompleteLevel(Level(2));
    EXPECT_EQ(record.GetLevelState(Level(1)), LevelState::Completed);
    EXPECT_EQ(record.GetLevelState(Level(2)), LevelState::Completed);
    EXPECT_EQ(record.GetLevelState(Level(3)), LevelState::Opened);
    // The Hardcore flag is a key of the whole save and not a field of this campaign's record.
    EXPECT_TRUE(save.GetBool("IsHardcoreUnlocked", false));
    EXPECT_EQ(opened, (std::vector<std::string> {"Level_02_Alliance", "Level_03_Alliance"}));

    // Replaying a completed level changes no state.
    save.DeleteKey("IsHardcoreUnlocked");
    // With the flag deleted and level 3 closed by hand, a replay that repeated its effects would
    // show up in both, and as a third entry in opened.
    record.SetLevelState(Level(3), LevelState::Closed);
    record.CompleteLevel(Level(2));
    EXPECT_EQ(record.GetLevelState(Level(3)), LevelState::Closed);
    EXPECT_FALSE(save.GetBool("IsHardcoreUnlocked", false));
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(CampaignProgressTest, OpeningNeverReopensACompletedLevel)
{
    record.CompleteLevel(Level(1));
    record.OpenLevel(Level(1));
    // OpenLevel must not lower a state: falling back to Opened would lose the completion.
    EXPECT_EQ(record.GetLevelState(Level(1)), LevelState::Completed);
}

TEST_F(CampaignProgressTest, ResearchPointsPayOnlyForRaisingTheBestScoreOfAMode)
{
    // The event reports the new balance and not the amount gained, hence 20, 30, 50 at the end.
    std::vector<int> totals;
    const auto subscription = record.OnResearchPointsChanged.Subscribe([&](int total) { totals.push_back(total); });
    const CampaignLevel& level = Level(1);
    CampaignLevelConfig& config = *record.GetLevelConfig(level);

    record.UpdateLevelScore(level, LevelMode::Normal, 2, false);
    EXPECT_EQ(record.GetResearchPointsBalance(), 20);
    // Raising the best from 2 to 3 pays only the difference, 30 - 20 = 10.
    record.UpdateLevelScore(level, LevelMode::Normal, 3, false);
    EXPECT_EQ(record.GetResearchPointsBalance(), 30);
    record.SetCurrentDifficultyLevel(DifficultyLevel::Hard);
    // The score is stored for Hard, but the mode's best is already 3 from Normal, so nothing is
    // paid. The best is taken across difficulties.
    record.UpdateLevelScore(level, LevelMode::Normal, 3, false);
    EXPECT_EQ(record.GetResearchPointsBalance(), 30);
    EXPECT_EQ(config.GetLevelResultForDifficulty(LevelMode::Normal, DifficultyLevel::Hard), 3);
    // A worse result keeps the better score.
    record.SetCurrentDifficultyLevel(DifficultyLevel::Normal);
    record.UpdateLevelScore(level, LevelMode::Normal, 1, false);
    EXPECT_EQ(config.GetLevelResultForDifficulty(LevelMode::Normal, DifficultyLevel::Normal), 3);

    // The first Heroic result pays 20 on top of the 30 from Normal, because modes are rewarded
    // separately; the repeat pays nothing.
    record.UpdateLevelScore(level, LevelMode::Heroic, 2, false);
    record.UpdateLevelScore(level, LevelMode::Heroic, 2, false);
    EXPECT_EQ(record.GetResearchPointsBalance(), 50);
    // Six updates lead to three events: a result that pays nothing raises none.
    EXPECT_EQ(totals, (std::vector<int> {20, 30, 50}));
}

TEST_F(CampaignProgressTest, ASavedPaymentForAScoreHoldsTheScoreToo)
{
    // The last argument asks for a save. Score and payment must reach the file together: with the
    // points saved but not the score, a reload would let the same result be paid again.
    record.UpdateLevelScore(Level(1), LevelMode::Normal, 2, true);

    std::unique_ptr<PlayerProgress> saved;
    // Reads the file into a separate object, so the checks see what was written and not what is in
    // memory. The assertion stops the test before an empty pointer is dereferenced.
    ASSERT_TRUE(PlayerProgress::TryReadAndValidate(folder.Main(), saved, "test"));
    CampaignProgress& savedRecord = *saved->CampaignProgresses.at("Alliance").normalCampaignModeProgress;
    EXPECT_EQ(savedRecord.GetResearchPointsBalance(), 20);
    EXPECT_EQ(savedRecord.GetLevelConfig(Level(1))->GetBestLevelScore(LevelMode::Normal), 2);
}

TEST_F(CampaignProgressTest, UpdatingTheScoreOfAnUnknownLevelChangesNothing)
{
    // Entries follow the campaign's level order, so the first one belongs to level 1. Its absence
    // makes the state read as Unknown and the score update pay nothing.
    record.LevelConfigs.erase(record.LevelConfigs.begin());
    LogCapture log;

    record.UpdateLevelScore(Level(1), LevelMode::Normal, 3, false);
    EXPECT_EQ(record.GetLevelState(Level(1)), LevelState::Unknown);

    EXPECT_EQ(record.GetResearchPointsBalance(), 0);
    // The same text is expected at two severities, so both are checked; one entry cannot stand in
    // for the other.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No level configuration found!"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No level configuration found!"));
}

TEST_F(CampaignProgressTest, CurrentAndNextLevelFollowTheLevelStates)
{
    // The current level is the open one, level 1, and the next is the closed one after it.
    EXPECT_EQ(record.GetCurrentLevel(), &Level(1));
    EXPECT_EQ(record.GetNextLevel(), &Level(2));
    EXPECT_TRUE(record.HasLevelToOpen());
    // Goes upwards because a closed level cannot be completed and each completion opens the
    // following level.
    for (int number = 1; number <= 4; ++number) {
        record.CompleteLevel(Level(number));
    }
    EXPECT_EQ(record.GetCurrentLevel(), &Level(5));
    EXPECT_FALSE(record.HasLevelToOpen());
    // With level 5 open and nothing left to open, the next level falls back to the first. The
    // current level does the same once the whole campaign is completed.
    EXPECT_EQ(record.GetNextLevel(), &Level(1));
    EXPECT_FALSE(record.IsCampaignCompleted());
    record.CompleteLevel(Level(5));
    EXPECT_TRUE(record.IsCampaignCompleted());
    EXPECT_EQ(record.GetCurrentLevel(), &Level(1));
}

TEST_F(CampaignProgressTest, AnItemWaitingForALevelOpensWithIt)
{
    const Unit& laser = content.GetUnit("laser");
    EXPECT_EQ(record.GetItemState(content.GetUnit("gun")), ItemState::Opened);
    EXPECT_EQ(record.GetItemState(laser), ItemState::Closed);
    // The level is opened directly, without completing those before it, which shows that the tower
    // depends on the level's state alone. Completing the level later must not close the tower
    // again.
    record.OpenLevel(Level(3));
    EXPECT_EQ(record.GetItemState(laser), ItemState::Opened);
    record.CompleteLevel(Level(3));
    EXPECT_EQ(record.GetItemState(laser), ItemState::Opened);
}

TEST_F(CampaignProgressTest, CurrencyBalancesAreCreatedOnDemandAndReportEveryChange)
{
    std::vector<std::pair<std::string, std::int64_t>> changes;
    const auto subscription = record.OnCurrencyBalanceChanged.Subscribe(
        [&](const std::string& id, std::int64_t balance) { changes.emplace_back(id, balance); });

    // Reading creates an entry with balance 0 but raises no event, so changes holds only the two
    // real changes.
    EXPECT_EQ(record.GetCurrencyBalanceValue("Dollar"), 0);
    // Three billion is above the largest 32-bit int, 2,147,483,647, so a balance narrowed anywhere
    // on the way would fail here.
    record.GiveCurrency("Dollar", 3'000'000'000LL, false);
    // One more than the balance is refused: nothing is taken and nothing is reported. The exact
    // balance can be taken, down to 0.
    EXPECT_FALSE(record.TryTakeCurrency("Dollar", 3'000'000'001LL));
    EXPECT_TRUE(record.TryTakeCurrency("Dollar", 3'000'000'000LL));
    EXPECT_EQ(record.GetCurrencyBalanceValue("Dollar"), 0);
    EXPECT_EQ(changes, (std::vector<std::pair<std::string, std::int64_t>> {{"Dollar", 3'000'000'000LL}, {"Dollar", 0}}));
    EXPECT_EQ(record.CurrencyBalances.size(), 1u);
}

TEST_F(CampaignProgressTest, ListenersThatAddBalancesStillGetTheChangedCurrency)
{
    std::vector<std::string> heard;
    // Adds balances while the event is still being raised. If the id passed to listeners referred
    // into an entry of a container that moves its contents as it grows, the 64 additions would
    // leave it dangling and the other listener would read garbage.
    const auto addsBalances = record.OnCurrencyBalanceChanged.Subscribe([&](const std::string&, std::int64_t) {
        for (int i = 0; i < 64; ++i) {
            record.GetCurrencyBalanceValue("Other" + std::to_string(i));
        }
    });
    const auto reads = record.OnCurrencyBalanceChanged.Subscribe([&](const std::string& id, std::int64_t) { heard.push_back(id); });

    record.GiveCurrency("Dollar", 5, false);
    record.TakeCurrency("Dollar", 2);

    EXPECT_EQ(heard, (std::vector<std::string> {"Dollar", "Dollar"}));
    EXPECT_EQ(record.GetCurrencyBalanceValue("Dollar"), 3);
}

TEST_F(CampaignProgressTest, BoosterStockNeverDropsBelowZero)
{
    const Booster& bomb = content.GetBooster("booster_bomb");
    // Validation has already created this entry, so the call gives access to the existing one, and
    // its stock is set to 0 whatever the configured start count.
    record.TryAddNewIngameGoodConfig(bomb).Count = 0;

    record.SpendBooster(bomb, 1);
    EXPECT_EQ(record.GetBoosterCount(bomb), 0);
    // Zero and negative amounts must leave the empty stock at 0, so AddBooster cannot push it to
    // -2.
    record.AddBooster(bomb, 0);
    record.AddBooster(bomb, -2);
    EXPECT_EQ(record.GetBoosterCount(bomb), 0);
    record.AddBooster(bomb, 3);
    record.SpendBooster(bomb, 3);
    EXPECT_EQ(record.GetBoosterCount(bomb), 0);

    record.IngameGoodConfigs.clear();
    LogCapture log;
    // Without an entry a read gives 0 and an addition is dropped; neither creates one. Both calls
    // log the error, which makes two.
    EXPECT_EQ(record.GetBoosterCount(bomb), 0);
    record.AddBooster(bomb, 1);
    EXPECT_TRUE(record.IngameGoodConfigs.empty());
    EXPECT_EQ(log.Count(LogLevel::Error, "No booster configuration found!"), 2);
}

// The stored amounts come from a file a player may edit; sums stop at the ends of their type.
TEST_F(CampaignProgressTest, AmountsAtTheEndsOfTheirRangeStayThere)
{
    const Booster& bomb = content.GetBooster("booster_bomb");
    record.ResearchPoints = std::numeric_limits<int>::max();
    record.TryAddNewIngameGoodConfig(bomb).Count = std::numeric_limits<int>::max();
    record.GiveCurrency("Dollar", std::numeric_limits<std::int64_t>::max(), false);
    SurvivalProgress& survival = *save.SurvivalModeProgress;
    // Survival balances may go negative. Starting from 0 this leaves -max, which is min + 1, so
    // taking 2 more below would pass the minimum by one and has to stop at it.
    survival.TakeCurrency("Dollar", std::numeric_limits<std::int64_t>::max());

    // An unchecked signed addition at the maximum is undefined behaviour in C++, so the amounts
    // have to be limited before or while they are summed.
    record.GiveResearchPoints(30, false);
    record.AddBooster(bomb, 1);
    record.GiveCurrency("Dollar", 1, false);
    survival.TakeCurrency("Dollar", 2);

    EXPECT_EQ(record.GetResearchPointsBalance(), std::numeric_limits<int>::max());
    EXPECT_EQ(record.GetBoosterCount(bomb), std::numeric_limits<int>::max());
    EXPECT_EQ(record.GetCurrencyBalanceValue("Dollar"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(survival.GetCurrencyBalance("Dollar"), std::numeric_limits<std::int64_t>::min());
    // Spending -1 amounts to adding 1, which would overflow the full stock; the count must stay as
    // it is.
    record.SpendBooster(bomb, -1);
    EXPECT_EQ(record.GetBoosterCount(bomb), std::numeric_limits<int>::max());
}

TEST_F(CampaignProgressTest, BuyingABoosterTakesItsPriceOnlyWhenAffordable)
{
    const Booster& bomb = content.GetBooster("booster_bomb");
    const int stock = record.GetBoosterCount(bomb);
    // One unit short of the price: the purchase must change neither the stock nor the balance.
    record.GiveCurrency(*bomb.Currency(), bomb.Price() - 1, false);

    record.BuyIngameGood(bomb);
    EXPECT_EQ(record.GetBoosterCount(bomb), stock);
    EXPECT_EQ(record.GetCurrencyBalanceValue(*bomb.Currency()), bomb.Price() - 1);

    // The balance now equals the price exactly, which is enough and leaves 0.
    record.GiveCurrency(*bomb.Currency(), 1, false);
    record.BuyIngameGood(bomb);
    EXPECT_EQ(record.GetBoosterCount(bomb), stock + 1);
    EXPECT_EQ(record.GetCurrencyBalanceValue(*bomb.Currency()), 0);
}

TEST_F(CampaignProgressTest, BuyingAnUpgradeSpendsItsPriceOnce)
{
    const Unit& gun = content.GetUnit("gun");
    // Kept in a variable because begin, end and the found iterator must come from one container
    // that stays alive while they are used.
    const auto elements = gun.GetTreeElements();
    // Free elements are already owned in a validated record, so only one with a price can show a
    // purchase.
    const auto paid = std::find_if(elements.begin(), elements.end(), [](const IUpgradeTreeElement* element) { return element->GetPrice() > 0; });
    ASSERT_NE(paid, elements.end());
    const IUpgradeTreeElement& upgrade = **paid;
    std::vector<std::string> purchases;
    const auto subscription = record.OnUpgradePurchased.Subscribe(
        [&](const IUpgradable& item, const IUpgradeTreeElement& element) { purchases.push_back(item.Id() + "/" + element.GetId()); });

    record.SetResearchPoints(upgrade.GetPrice() - 1, false);
    EXPECT_FALSE(record.BuyUpgrade(gun, upgrade));
    EXPECT_FALSE(record.IsUpgradeOpened(gun, upgrade.GetId()));

    record.GiveResearchPoints(1, false);
    EXPECT_TRUE(record.BuyUpgrade(gun, upgrade));
    EXPECT_EQ(record.GetResearchPointsBalance(), 0);
    EXPECT_TRUE(record.IsUpgradeOpened(gun, upgrade.GetId()));

    LogCapture log;
    record.GiveResearchPoints(upgrade.GetPrice(), false);
    // The points would cover a second purchase, so the refusal comes from the upgrade being open
    // already. The balance stays whole and no second purchase is reported.
    EXPECT_FALSE(record.BuyUpgrade(gun, upgrade));
    EXPECT_EQ(record.GetResearchPointsBalance(), upgrade.GetPrice());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Upgrade is opened already! gun - " + upgrade.GetId()));
    EXPECT_EQ(purchases, (std::vector<std::string> {"gun/" + upgrade.GetId()}));

    // An id that is not in the tree reads as Closed and not as an error.
    EXPECT_EQ(record.GetUpgradeState(gun, "no_such_upgrade"), UpgradeState::Closed);
    record.ItemConfigs.clear();
    // Without item entries there is nowhere to store the upgrade, so buying fails even though the
    // points suffice.
    EXPECT_FALSE(record.BuyUpgrade(gun, upgrade));
}

TEST_F(CampaignProgressTest, AnUpgradeIsBoughtOnlyOnceEveryParentIsOpened)
{
    const Unit& gun = content.GetUnit("gun");
    // Finds an element by id. The id must exist, since the search result is dereferenced
    // unchecked. The local list holds pointers only, so the returned reference outlives it.
    const auto element = [&gun](std::string_view id) -> const IUpgradeTreeElement& {
        const auto elements = gun.GetTreeElements();
        return **std::find_if(elements.begin(), elements.end(), [id](const IUpgradeTreeElement* e) { return e->GetId() == id; });
    };
    record.SetResearchPoints(1000, false);

    EXPECT_TRUE(record.IsUpgradeOffered(gun, element("gun_1")));
    EXPECT_TRUE(record.IsUpgradeOffered(gun, element("gun_2")));
    EXPECT_FALSE(record.IsUpgradeOffered(gun, element("gun_3")));
    EXPECT_FALSE(record.BuyUpgrade(gun, element("gun_3")));
    // Counts only successful purchases, so comparing the balance with 1000 - spent also proves
    // that the refused ones cost nothing.
    int spent = 0;
    // The order follows the tree: gun_3 is refused above and becomes available once gun_2 is
    // bought.
    for (const std::string_view id : {"gun_2", "gun_3"}) {
        EXPECT_TRUE(record.BuyUpgrade(gun, element(id))) << id;
        spent += element(id).GetPrice();
    }
    // One parent opened and one closed: not yet.
    EXPECT_FALSE(record.IsUpgradeOffered(gun, element("GUN_UP_firerate")));
    EXPECT_FALSE(record.BuyUpgrade(gun, element("GUN_UP_firerate")));
    EXPECT_EQ(record.GetResearchPointsBalance(), 1000 - spent);
    EXPECT_EQ(record.GetUpgradeState(gun, "GUN_UP_firerate"), UpgradeState::Closed);

    // Buying the range upgrade opens the second parent, so the fire rate upgrade, refused just
    // before, can now follow.
    for (const std::string_view id : {"GUN_UP_range", "GUN_UP_firerate"}) {
        EXPECT_TRUE(record.BuyUpgrade(gun, element(id))) << id;
        spent += element(id).GetPrice();
    }
    EXPECT_EQ(record.GetResearchPointsBalance(), 1000 - spent);
}

TEST_F(CampaignProgressTest, ResetUpgradesRefundsWhatTheResultsEarnedAndSavesBoth)
{
    record.CompleteLevel(Level(1));
    record.UpdateLevelScore(Level(1), LevelMode::Normal, 2, false);
    record.UpdateLevelScore(Level(1), LevelMode::Iron, 2, false);
    record.CompleteLevel(Level(2));
    record.UpdateLevelScore(Level(2), LevelMode::Normal, 3, false);
    const int earned = record.GetResearchPointsBalance();
    // A Normal 2 on level 1 pays 20, an Iron 2 pays 20, and a Normal 3 on level 2 pays the full
    // 30: 70 in total.
    ASSERT_EQ(earned, 20 + 20 + 30);
    const Unit& gun = content.GetUnit("gun");
    for (const IUpgradeTreeElement* element : gun.GetTreeElements()) {
        record.GiveResearchPoints(element->GetPrice(), false);
        record.BuyUpgrade(gun, *element);
    }
    // These points come from no result. A reset that merely returned the prices paid would keep
    // them, while one that recomputes the balance from the level results ends at 70 again.
    record.GiveResearchPoints(500, false);

    record.ResetUpgrades();

    EXPECT_EQ(record.GetResearchPointsBalance(), earned);
    std::unique_ptr<PlayerProgress> saved;
    // ResetUpgrades takes no save argument, yet the file must hold the new balance and the closed
    // upgrades together. Saving only one of them would lose points or hand them out twice.
    ASSERT_TRUE(PlayerProgress::TryReadAndValidate(folder.Main(), saved, "test"));
    CampaignProgress& savedRecord = *saved->CampaignProgresses.at("Alliance").normalCampaignModeProgress;
    EXPECT_EQ(savedRecord.GetResearchPointsBalance(), earned);
    for (const IUpgradeTreeElement* element : gun.GetTreeElements()) {
        const UpgradeState expected = element->GetPrice() <= 0 ? UpgradeState::Opened : UpgradeState::Closed;
        EXPECT_EQ(record.GetUpgradeState(gun, *element), expected) << element->GetId();
        EXPECT_EQ(savedRecord.GetUpgradeState(gun, *element), expected) << element->GetId();
    }
}

TEST_F(CampaignProgressTest, AStoredProgressGainsWhatTheConfigurationAddedAndKeepsTheRest)
{
    record.CompleteLevel(Level(1));
    // Makes the save look as if it predates some content: a level, a booster and a whole campaign
    // are removed, and a campaign unknown to the configuration is added.
    std::erase_if(record.LevelConfigs, [](const CampaignLevelConfig& level) { return level.Id == "Level_03_Alliance"; });
    std::erase_if(record.IngameGoodConfigs, [](const IngameGoodConfig& good) { return good.Id == "booster_emp"; });
    save.CampaignProgresses.erase("Empire");
    save.CampaignProgresses.emplace("Retired", SideProgress("Retired", "Retired"));
    save.CampaignProgresses.at("Retired").normalCampaignModeProgress->ResearchPoints = 7;
    // The manager below loads this same file, so the test cannot go on if writing it fails.
    ASSERT_TRUE(save.Sync());
    // Started before the manager is built, because loading and validation log from its
    // constructor.
    LogCapture log;

    ProgressManager manager(content.Content().GetLevelSettings(), folder.Main());

    CampaignProgress& loaded = manager.GetCampaignProgress(content.Campaign("Alliance"), CampaignMode::Normal);
    EXPECT_EQ(loaded.GetLevelState(Level(1)), LevelState::Completed);
    EXPECT_EQ(loaded.GetLevelState(Level(2)), LevelState::Opened);
    EXPECT_EQ(loaded.GetLevelState(Level(3)), LevelState::Closed);
    // A missing level is appended, so after such a load the entries no longer follow the
    // campaign's level order. Look levels up by id and not by position.
    EXPECT_EQ(loaded.LevelConfigs.back().Id, "Level_03_Alliance");
    const Booster& emp = content.GetBooster("booster_emp");
    EXPECT_EQ(loaded.GetBoosterCount(emp), emp.StartCount());
    const PlayerProgress& progress = manager.GetProgress();
    ASSERT_TRUE(progress.CampaignProgresses.contains("Empire"));
    // The restored campaign is filled for the hardcore mode as well, with one entry per configured
    // level.
    EXPECT_EQ(progress.CampaignProgresses.at("Empire").hardcoreCampaignModeProgress->LevelConfigs.size(),
              content.Campaign("Empire").Levels().size());
    ASSERT_TRUE(progress.CampaignProgresses.contains("Retired"));
    // A campaign the configuration does not know is reported but kept with its data, so its points
    // survive the load.
    EXPECT_EQ(progress.CampaignProgresses.at("Retired").normalCampaignModeProgress->ResearchPoints, 7);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Main save loaded."));
    EXPECT_EQ(log.Count(LogLevel::Error, "Progress validation failed: unknown campaign Retired. Its record is kept as saved."), 2);
}

TEST_F(CampaignProgressTest, StartingANewCampaignReplacesOnlyThatRecord)
{
    ProgressManager manager(content.Content().GetLevelSettings(), folder.Main());
    // Marks the hardcore record with 5 points to show later that restarting the normal mode leaves
    // it alone.
    CampaignProgress& hardcore = manager.GetCampaignProgress(content.Campaign("Alliance"), CampaignMode::Hardcore);
    hardcore.ResearchPoints = 5;
    CampaignProgress& old = manager.GetCampaignProgress(content.Campaign("Alliance"), CampaignMode::Normal);
    old.CompleteLevel(Level(1));
    old.ResearchPoints = 40;

    manager.StartNewCampaign(content.Campaign("Alliance"), CampaignMode::Normal);

    // Fetched again because the restart replaces the record; the reference old must not be used
    // past that point.
    CampaignProgress& fresh = manager.GetCampaignProgress(content.Campaign("Alliance"), CampaignMode::Normal);
    EXPECT_EQ(fresh.Id, "NormalCampaignAlliance");
    EXPECT_EQ(fresh.ResearchPoints, 0);
    EXPECT_EQ(fresh.GetLevelState(Level(1)), LevelState::Opened);
    // The new record must point back to the save that owns it, just as a loaded one does.
    EXPECT_EQ(fresh.GetPlayerProgress(), &manager.GetProgress());
    EXPECT_EQ(manager.GetCampaignProgress(content.Campaign("Alliance"), CampaignMode::Hardcore).ResearchPoints, 5);
}

TEST_F(CampaignProgressTest, TheCurrentRecordFollowsTheGameContext)
{
    AppServices app(content.Content(), folder.Path());
    ProgressManager& manager = app.Progress();
    EXPECT_EQ(manager.GetProgress().File(), folder.Main());
    // Campaign and mode are both set here, so the lookup has to follow both to reach the expected
    // record.
    auto context = std::make_shared<CampaignGameContext>(&content.Campaign("Empire"));
    context->SetCampaignMode(CampaignMode::Hardcore);
    EXPECT_EQ(app.GetCampaignProgress(*context), &manager.GetCampaignProgress(content.Campaign("Empire"), CampaignMode::Hardcore));

    context->SetCampaign(nullptr);
    LogCapture log;
    // Without a campaign the lookup returns null and logs an error, so callers have to check the
    // result.
    EXPECT_EQ(app.GetCampaignProgress(*context), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No campaign is selected!"));
}

TEST_F(CampaignProgressTest, WithoutADataFolderTheProgressLivesInMemoryAndTheWorkingFolderStaysUntouched)
{
    const test::TemporaryDataFolder working;
    const std::filesystem::path previous = std::filesystem::current_path();
    // Any file written through a relative path would now land in this empty folder, where the
    // check at the end can see it.
    std::filesystem::current_path(working.Path());
    LogCapture log;
    {
        // An empty path means no data folder. The inner scope destroys the services while the
        // folder is still current, so a write during their shutdown would be noticed too.
        AppServices app(content.Content(), {});
        app.Progress().SetInt("Number", 1);
        // Sync reports failure because there is no file, but the value stays readable in memory.
        EXPECT_FALSE(app.Progress().Sync());
        EXPECT_EQ(app.Progress().GetInt("Number", 0), 1);
    }
    // Restored before the temporary folder goes away, since some platforms cannot delete the
    // current directory and later tests expect the original one.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No save file: the progress lives in memory only and is not saved."));
}
