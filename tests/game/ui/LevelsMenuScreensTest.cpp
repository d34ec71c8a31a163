#include "MenuTestStage.h"
#include "content/abilities/Booster.h"
#include "content/enemies/Enemy.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/Side.h"
#include "content/research/IUpgradeTreeElement.h"
#include "content/units/Unit.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiText.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/ui/CampaignCounters.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIAwardsView.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UIBoostersShopView.h"
#include "game/ui/UICampaignLevelButton.h"
#include "game/ui/UICampaignLevelDetailsPopup.h"
#include "game/ui/UIDialogPopup.h"
#include "game/ui/UIEncyclopediaView.h"
#include "game/ui/UILevelsMenu.h"
#include "game/ui/UIMessagePopup.h"
#include "game/ui/UINewTowerPopup.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/UIPopupTip.h"
#include "game/ui/UIToggle.h"
#include "game/ui/UIUpgradeButton.h"
#include "game/ui/UIUpgradeView.h"
#include "game/waves/ShowEnemiesPreviews.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>

namespace gridhold::test {
namespace {

namespace mw = menu_widgets;

const engine::Color& BuyColor(const UIBaseButton& button)
{
    return button.GetSceneObject().GetComponent<engine::UiImage>()->GetColor();
}

struct LevelsMenuTest : ::testing::Test {
    // The campaign entered with its first level won with `stars` and the next one open.
    CampaignProgress& Enter(CampaignMode mode = CampaignMode::Normal, int stars = 2)
    {
        // The record belongs to one campaign in one mode, so entering the same campaign in another
        // mode gives separate progress to work on.
        CampaignProgress& record = menus.Enter("Alliance", mode);
        // Level 0 gets a result and level 1 is merely opened. Tests rely on this pair: one
        // completed level, one open level, and the later ones closed.
        record.CompleteLevel(Level(0));
        record.UpdateLevelScore(Level(0), LevelMode::Normal, stars, false);
        record.OpenLevel(Level(1));
        return record;
    }

    const CampaignLevel& Level(std::size_t index) { return *menus.content.Campaign("Alliance").Levels().at(index); }
    // Looked up at each call and not kept, because tests load the scene again and need the menu of
    // the latest load.
    UILevelsMenu& Menu() { return menus.Find<UILevelsMenu>(); }
    UICampaignLevelButton& Button(std::size_t index) { return *Menu().LevelButtons().at(index); }

    // Searches only the buttons of the given item. An unknown id throws with its name, so a
    // renamed upgrade shows up as a clear failure and not as a null button.
    UIUpgradeButton& UpgradeButton(const IUpgradable& item, const std::string& id)
    {
        for (UIUpgradeButton* button : Menu().Hangar().Buttons(item)) {
            if (button->Upgrade().GetId() == id) {
                return *button;
            }
        }
        throw std::runtime_error("no upgrade button " + id);
    }

    MenuTestStage menus;
};

TEST_F(LevelsMenuTest, TheMapShowsStarsChallengesAndOnlyTheLevelsThatAreOpen)
{
    CampaignProgress& record = Enter(CampaignMode::Normal, 2);
    // Only Iron gets a result beside Normal, so its marker is lit while the Heroic one stays dark.
    record.UpdateLevelScore(Level(0), LevelMode::Iron, 2, false);
    menus.Load(UILevelsMenu::SceneName);
    EXPECT_EQ(Button(0).LitStars(), 2);
    EXPECT_FALSE(Button(0).IsHeroicMarkerLit());
    EXPECT_TRUE(Button(0).IsIronMarkerLit());
    EXPECT_TRUE(Button(1).IsShown());
    EXPECT_TRUE(Button(1).IsFlashing());
    // Level 2 was never opened, so its button is hidden altogether, not shown as locked.
    EXPECT_FALSE(Button(2).IsShown());
    // The level just opened grows in on the first visit only.
    EXPECT_TRUE(Button(1).IsOpening());
    EXPECT_FALSE(Button(0).IsOpening());
    // The same progress is loaded again. That level 1 no longer grows in shows the first visit was
    // recorded outside the scene.
    menus.Load(UILevelsMenu::SceneName);
    EXPECT_FALSE(Button(1).IsOpening());
}

TEST_F(LevelsMenuTest, AnOpenLevelPulsesEveryFewSeconds)
{
    Enter();
    menus.Load(UILevelsMenu::SceneName);
    const auto scale = [this] { return Button(1).Rectangle().GetScale().x; };
    // Grown in after its line, then at rest until the first pulse.
    menus.Run(2.0);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // Counted from the start of the first run this is PulsePeriod plus PulseTime, the top of the
    // first pulse; the 2 s already spent are taken off.
    menus.Run(UICampaignLevelButton::PulsePeriod + UICampaignLevelButton::PulseTime - 2.0);
    EXPECT_NEAR(scale(), UICampaignLevelButton::PulseScale, 0.02f);
    menus.Run(UICampaignLevelButton::PulseTime + 0.1);
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    // The previous run went 0.1 s beyond the end of the pulse, which is taken off here. Tops
    // therefore lie PulsePeriod plus twice PulseTime apart: a fall, a rest and a rise.
    menus.Run(UICampaignLevelButton::PulsePeriod + UICampaignLevelButton::PulseTime - 0.1);
    EXPECT_NEAR(scale(), UICampaignLevelButton::PulseScale, 0.02f);
    // A completed level does not pulse.
    EXPECT_FLOAT_EQ(Button(0).Rectangle().GetScale().x, 1.0f);
}

TEST_F(LevelsMenuTest, AnOpenLevelsDetailsOfferOnlyNormalAndALockedModeSaysWhy)
{
    Enter();
    menus.Load(UILevelsMenu::SceneName);
    // The level just opened grows in first.
    menus.Run(1.5);
    menus.Tap(Button(1));
    UICampaignLevelDetailsPopup& details = Menu().LevelDetails();
    ASSERT_TRUE(details.IsOpen());
    EXPECT_TRUE(details.ModeToggle(LevelMode::Normal).IsOn());
    EXPECT_FALSE(details.ModeToggle(LevelMode::Heroic).Interactable());
    EXPECT_FALSE(details.ModeToggle(LevelMode::Iron).Interactable());
    // A locked toggle does not change the mode, but the tap is still noticed and brings up the tip
    // that explains the lock.
    menus.Tap(details.ModeToggle(LevelMode::Heroic));
    EXPECT_TRUE(details.LockTip().IsShowing());
    EXPECT_EQ(details.ChosenMode(), LevelMode::Normal);

    // A completed level offers the challenges; the reward line follows the mode.
    details.Hide();
    // The popup needs time to close before the map beneath it is tapped.
    menus.Run(0.8);
    menus.Tap(Button(0));
    EXPECT_TRUE(details.ModeToggle(LevelMode::Heroic).Interactable());
    // Two stars have earned 20 of the 30 points of Normal. Heroic has not been played, so its line
    // starts with 0 of 20. Only the start is compared, as more text may follow.
    EXPECT_EQ(details.Reward().GetText().substr(0, 5), "20/30");
    // Clicks the toggle directly, without a screen position.
    details.ModeToggle(LevelMode::Heroic).ProcessClick();
    EXPECT_EQ(details.ChosenMode(), LevelMode::Heroic);
    EXPECT_EQ(details.Reward().GetText().substr(0, 4), "0/20");
}

TEST_F(LevelsMenuTest, TheHardcoreModeHidesTheDifficultyAndAHardcoreRecordShowsHardElsewhere)
{
    CampaignProgress& hardcore = Enter(CampaignMode::Hardcore);
    // With the difficulty hidden there is nothing to choose from, so the level must start with
    // what the record holds.
    hardcore.SetCurrentDifficultyLevel(DifficultyLevel::Hardcore);
    menus.Load(UILevelsMenu::SceneName);
    menus.Tap(Button(0));
    EXPECT_FALSE(Menu().LevelDetails().IsDifficultyShown());
    menus.Tap(Menu().LevelDetails().StartButton());
    EXPECT_EQ(menus.Context()->GetDifficultyLevel(), DifficultyLevel::Hardcore);
    EXPECT_EQ(menus.Context()->GetLevel(), &Level(0));
    // Start has filled the context and begun a scene change; the test does not wait for the level
    // itself.
    EXPECT_TRUE(SceneLoader::Instance(menus.stage.engine).InProgress());

    CampaignProgress& normal = Enter(CampaignMode::Normal);
    // A normal campaign has no Hardcore toggle to show, so a record holding that value must appear
    // as Hard, the nearest choice on offer.
    normal.SetCurrentDifficultyLevel(DifficultyLevel::Hardcore);
    // Lets the scene change begun by Start run out before the menu is loaded again.
    menus.Run(3.0);
    menus.Load(UILevelsMenu::SceneName);
    menus.Tap(Button(0));
    EXPECT_TRUE(Menu().LevelDetails().IsDifficultyShown());
    EXPECT_TRUE(Menu().LevelDetails().DifficultyToggle(DifficultyLevel::Hard).IsOn());
}

TEST_F(LevelsMenuTest, AnUpgradeBehindAClosedOneCannotBeBoughtAndResetRefundsEverything)
{
    CampaignProgress& record = Enter();
    const Unit& gun = menus.content.GetUnit("gun");
    record.ResearchPoints = 15 + 30;
    const int earned = record.ResearchPoints;
    menus.Load(UILevelsMenu::SceneName);
    Menu().ShowHangar();
    menus.Run(0.8);
    UIUpgradeView& hangar = Menu().Hangar();

    // gun_3 follows gun_2, which is still closed: nothing is offered and nothing is spent.
    menus.Tap(UpgradeButton(gun, "gun_3"));
    EXPECT_TRUE(UpgradeButton(gun, "gun_3").IsDimmed());
    EXPECT_FALSE(hangar.CanBuySelected());
    EXPECT_FALSE(hangar.BuyButton().GetSceneObject().IsActiveSelf());
    hangar.BuySelected();
    EXPECT_EQ(record.ResearchPoints, earned);

    menus.Tap(UpgradeButton(gun, "gun_2"));
    ASSERT_TRUE(hangar.CanBuySelected());
    menus.Tap(hangar.BuyButton());
    EXPECT_EQ(record.GetUpgradeState(gun, UpgradeButton(gun, "gun_2").Upgrade()), UpgradeState::Opened);
    EXPECT_EQ(record.ResearchPoints, earned - 15);
    EXPECT_FALSE(UpgradeButton(gun, "gun_3").IsDimmed());

    // With exactly the price left the next one can be bought, leaving nothing.
    menus.Tap(UpgradeButton(gun, "gun_3"));
    EXPECT_EQ(BuyColor(hangar.BuyButton()), mw::ButtonColor);
    menus.Tap(hangar.BuyButton());
    EXPECT_EQ(record.ResearchPoints, 0);
    // One the points do not cover is offered greyed, and takes no tap.
    menus.Tap(UpgradeButton(gun, "gun_4"));
    EXPECT_TRUE(hangar.BuyButton().GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(hangar.BuyButton().Button().IsInteractable());
    EXPECT_EQ(BuyColor(hangar.BuyButton()), mw::LockedColor);

    menus.Tap(hangar.ResetButton());
    menus.Tap(Menu().Popups().Dialog().YesButton());
    EXPECT_EQ(record.GetUpgradeState(gun, UpgradeButton(gun, "gun_2").Upgrade()), UpgradeState::Closed);
    EXPECT_TRUE(UpgradeButton(gun, "gun_3").IsDimmed());
    // The refund is what the campaign's results earned.
    EXPECT_EQ(record.ResearchPoints, 20);
}

TEST_F(LevelsMenuTest, TheShopSellsOnlyWhatTheCoinsCoverAndOpensOnTheFirstBooster)
{
    CampaignProgress& record = Enter();
    menus.Load(UILevelsMenu::SceneName);
    Menu().ShowShop();
    menus.Run(0.8);
    UIBoostersShopView& shop = Menu().Shop();
    ASSERT_GT(shop.Count(), 1u);
    EXPECT_EQ(shop.SelectedIndex(), 0u);
    const Booster& first = *menus.Context()->GetSide()->Boosters().front();
    const std::string currency = first.Currency()->Id();

    const int stock = record.GetBoosterCount(first);
    const std::string before = shop.Stock(0).GetText();
    // Greyed while the coins fall short.
    EXPECT_EQ(BuyColor(shop.BuyButton()), mw::LockedColor);
    menus.Tap(shop.BuyButton());
    EXPECT_EQ(record.GetBoosterCount(first), stock);
    EXPECT_EQ(shop.Stock(0).GetText(), before);

    record.GiveCurrency(currency, first.Price(), false);
    menus.Tap(shop.Entry(0));
    EXPECT_EQ(BuyColor(shop.BuyButton()), mw::ButtonColor);
    menus.Tap(shop.BuyButton());
    EXPECT_EQ(BuyColor(shop.BuyButton()), mw::LockedColor);
    EXPECT_EQ(record.GetBoosterCount(first), stock + 1);
    EXPECT_EQ(record.GetCurrencyBalanceValue(currency), 0);
    EXPECT_EQ(shop.Stock(0).GetText(), menus.app.Texts().Format("SHOP_STOCK", stock + 1));

    menus.Tap(shop.Entry(1));
    EXPECT_EQ(shop.SelectedIndex(), 1u);
    Menu().ShowMap();
    menus.Run(0.8);
    Menu().ShowShop();
    menus.Run(0.8);
    EXPECT_EQ(shop.SelectedIndex(), 0u);
}

TEST_F(LevelsMenuTest, TheCampaignCompleteMessageIsShownOnce)
{
    CampaignProgress& record = Enter();
    for (const CampaignLevel* level : menus.content.Campaign("Alliance").Levels()) {
        // Completing all levels before the load is what makes the message due on the first visit.
        record.CompleteLevel(*level);
    }
    ASSERT_TRUE(record.IsCampaignCompleted());
    menus.Load(UILevelsMenu::SceneName);
    menus.Run(0.8);
    EXPECT_TRUE(Menu().Popups().Message().IsOpen());
    menus.Load(UILevelsMenu::SceneName);
    menus.Run(0.8);
    // The second visit checks the object itself, so the message is not even on its way in.
    EXPECT_FALSE(Menu().Popups().Message().GetSceneObject().IsActiveSelf());
}

} // namespace
} // namespace gridhold::test

namespace gridhold::test {
namespace {

// Towers that open with the second Alliance level.
std::vector<TestContent::Edit> UnlockedBySecondLevel(std::vector<std::string> units)
{
    // One edit per unit file. Both fields are needed: the first turns the lock on and the second
    // names the level that lifts it.
    std::vector<TestContent::Edit> edits;
    for (const std::string& unit : units) {
        edits.push_back({"units/" + unit + ".json", [](nlohmann::json& json) {
                             json["UnlockWithLevel"] = true;
                             json["TargetLevel"] = "Level_02_Alliance";
                         }});
    }
    return edits;
}

TEST(NewTowers, ATowerThatHasJustOpenedIsAnnouncedOnceAndThreeAtOnceNotAtAll)
{
    // An empty popup name means that no popup is expected. One new tower has its own popup and two
    // share another, while three are too many for either.
    for (const auto& [units, popup] : {std::pair {std::vector<std::string> {"laser"}, "NewTowerPopup"},
                                       std::pair {std::vector<std::string> {"laser", "tesla"}, "NewTowersPopup"},
                                       std::pair {std::vector<std::string> {"laser", "tesla", "freeze"}, ""}}) {
        // Content and progress are built anew for each case, so towers announced in one case
        // cannot count as known in the next.
        MenuTestStage menus(UnlockedBySecondLevel(units));
        CampaignProgress& record = menus.Enter("Alliance");
        // This lifts the lock on the edited towers, and it must come before the load so that the
        // menu finds them newly opened.
        record.OpenLevel(*menus.content.Campaign("Alliance").Levels().at(1));
        const auto shown = [&menus] {
            std::vector<std::string> names;
            for (const char* name : {"NewTowerPopup", "NewTowersPopup"}) {
                // A popup may not exist on the canvas, in which case the search gives null; that
                // counts as not shown.
                const engine::SceneObject* object = menus.Find<UIPopupManager>().Canvas().GetSceneObject().FindChild(name);
                if (object != nullptr && object->IsActiveSelf()) {
                    names.push_back(name);
                }
            }
            return names;
        };
        menus.Load(UILevelsMenu::SceneName);
        // The check for new towers starts only after CheckDelay; 0.8 s more lets the popup open.
        menus.Run(UINewTowerPopup::CheckDelay + 0.8);
        EXPECT_EQ(shown(), popup[0] == '\0' ? std::vector<std::string> {} : std::vector<std::string> {popup}) << units.size();
        menus.Load(UILevelsMenu::SceneName);
        menus.Run(UINewTowerPopup::CheckDelay + 0.8);
        // Nothing may appear on the second visit. For three towers this also shows that the
        // skipped announcement is not made up for later.
        EXPECT_TRUE(shown().empty()) << units.size();
    }
}

} // namespace
} // namespace gridhold::test

namespace gridhold::test {
namespace {

TEST(Encyclopedia, LockedTowersAndUnseenEnemiesCannotBeChosenAndTipsGoRound)
{
    // The laser now waits for the second level, which this campaign has not opened.
    MenuTestStage menus(UnlockedBySecondLevel({"laser"}));
    CampaignProgress& record = menus.Enter("Alliance");
    const std::vector<const Enemy*> enemies = menus.Context()->GetSide()->GetEnemies();
    ASSERT_GE(enemies.size(), 2u);
    // Sets the same flag that the enemy previews use, for the second enemy alone. The first stays
    // unseen, so the page has one toggle of either kind to test.
    CampaignStateUtility(&record).SetBool(ShowEnemiesPreviews::ShownFlag(*enemies[1]), true);
    menus.Load(UILevelsMenu::SceneName);
    UILevelsMenu& menu = menus.Find<UILevelsMenu>();
    menu.ShowEncyclopedia();
    menus.Run(0.8);
    UIEncyclopediaView& encyclopedia = menu.Encyclopedia();

    const auto& towers = encyclopedia.TowerToggles();
    EXPECT_TRUE(towers.at(0)->IsOn());
    EXPECT_FALSE(towers.at(1)->Interactable());
    menus.Tap(*towers.at(1));
    // A tap on a locked tower must not clear the current choice either.
    EXPECT_TRUE(towers.at(0)->IsOn());

    encyclopedia.ShowPage(1);
    const auto& toggles = encyclopedia.EnemyToggles();
    EXPECT_FALSE(toggles.at(0)->Interactable());
    // The first enemy is unseen, so it is not chosen by default, in contrast to the first tower.
    EXPECT_FALSE(toggles.at(0)->IsOn());
    EXPECT_EQ(encyclopedia.EnemyPageIndicator().GetText(), fmt::format("1/{}", encyclopedia.EnemyPageCount()));
    // Enemy pages stop at the first one: going back from page 1 stays on page 1.
    encyclopedia.PrevEnemyPage();
    EXPECT_EQ(encyclopedia.EnemyPageIndicator().GetText(), fmt::format("1/{}", encyclopedia.EnemyPageCount()));
    menus.Tap(*toggles.at(1));
    EXPECT_TRUE(toggles.at(1)->IsOn());
    EXPECT_EQ(encyclopedia.DetailsTitle(1).GetText(), enemies[1]->LocalizedEncyclopediaName(menus.app.Texts()));

    encyclopedia.ShowPage(2);
    const int tips = menus.content.Content().GetEncyclopediaTipsSettings().TipsCount();
    ASSERT_GT(tips, 1);
    EXPECT_EQ(encyclopedia.TipIndicator().GetText(), fmt::format("1/{}", tips));
    // Tips go round instead: back from the first leads to the last, and forward from the last to
    // the first. With more than one tip, as asserted above, the two ends can be told apart.
    encyclopedia.PrevTip();
    EXPECT_EQ(encyclopedia.TipIndicator().GetText(), fmt::format("{}/{}", tips, tips));
    encyclopedia.NextTip();
    EXPECT_EQ(encyclopedia.TipIndicator().GetText(), fmt::format("1/{}", tips));
}

} // namespace
} // namespace gridhold::test

namespace gridhold::test {
namespace {

TEST(Awards, EachLevelShowsItsBestStarsAndChallengeWins)
{
    MenuTestStage menus;
    CampaignProgress& record = menus.Enter("Alliance");
    const auto& levels = menus.content.Campaign("Alliance").Levels();
    // Scores alone are enough here; the level is not marked as completed. Normal and Heroic are
    // written separately, and Iron is left without a result.
    record.UpdateLevelScore(*levels[0], LevelMode::Normal, 2, false);
    record.UpdateLevelScore(*levels[0], LevelMode::Heroic, 1, false);
    menus.Load(UILevelsMenu::SceneName);
    UILevelsMenu& menu = menus.Find<UILevelsMenu>();
    menu.ShowAwards();
    menus.Run(0.8);
    const auto& rows = menus.Find<UIAwardsView>().Rows();
    // One row per level, in the campaign's order, so rows and levels share an index.
    ASSERT_EQ(rows.size(), levels.size());
    // The expected marks come from the helpers StarMarks and ChallengeMark, so the test fixes
    // which result appears where and not which characters draw it.
    EXPECT_EQ(rows[0].Normal->GetText(), StarMarks(2));
    EXPECT_EQ(rows[0].Heroic->GetText(), ChallengeMark(1));
    EXPECT_EQ(rows[0].Iron->GetText(), ChallengeMark(0));
    // A level never played still has its row, with zero stars.
    EXPECT_EQ(rows[1].Normal->GetText(), StarMarks(0));
}

// What the levels menu shows in Russian is Russian: no name of the rules ("LightArmor") and no
// English letter ("H" on a challenge badge) slips through, on any screen or enemy card.
TEST(LevelsMenuTexts, NothingTheLevelsMenuShowsInRussianIsInLatinLetters)
{
    MenuTestStage menus;
    CampaignProgress& record = menus.Enter("Alliance");
    const CampaignLevel& first = *menus.content.Campaign("Alliance").Levels().front();
    record.CompleteLevel(first);
    record.UpdateLevelScore(first, LevelMode::Normal, 3, false);
    for (const Enemy* enemy : menus.Context()->GetSide()->GetEnemies()) {
        CampaignStateUtility(&record).SetBool(ShowEnemiesPreviews::ShownFlag(*enemy), true);
    }
    ASSERT_TRUE(menus.app.Texts().SetCurrentLanguage("ru"));
    menus.Load(UILevelsMenu::SceneName);
    const std::regex latin("[A-Za-z]");
    const auto expectRussian = [&](const std::string& screen) {
        std::vector<engine::UiInspectorEntry> entries;
        engine::UiInspector::Instance(menus.stage.engine).Snapshot(entries);
        for (const engine::UiInspectorEntry& entry : entries) {
            EXPECT_FALSE(entry.Visible && std::regex_search(entry.Text, latin))
                << screen << ": " << entry.Path << " shows " << entry.Text;
        }
    };
    UILevelsMenu& menu = menus.Find<UILevelsMenu>();
    expectRussian("map");
    menu.ShowHangar();
    menus.Run(0.8);
    expectRussian("research");
    menu.ShowShop();
    menus.Run(0.8);
    expectRussian("shop");
    menu.ShowAwards();
    menus.Run(0.8);
    expectRussian("awards");
    menu.ShowEncyclopedia();
    menus.Run(0.8);
    UIEncyclopediaView& encyclopedia = menu.Encyclopedia();
    encyclopedia.ShowPage(1);
    for (UIToggle* enemy : encyclopedia.EnemyToggles()) {
        menus.Tap(*enemy);
        expectRussian("enemy " + enemy->GetSceneObject().GetName());
    }
}

} // namespace
} // namespace gridhold::test
