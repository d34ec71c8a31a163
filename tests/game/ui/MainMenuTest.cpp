#include "MenuTestStage.h"
#include "content/levels/CampaignInfo.h"
#include "engine/i18n/Localization.h"
#include "engine/input/HeadlessInputSource.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiText.h"
#include "game/ui/UIBackNavigation.h"
#include "game/ui/UICampaignSelectView.h"
#include "game/ui/UIDialogPopup.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/UISelectionButton.h"
#include "game/ui/UISelectionPopup.h"

#include <gtest/gtest.h>

namespace gridhold::test {
namespace {

struct MainMenuTest : ::testing::Test {
    MainMenuTest() { menus.Load(UIMainMenu::SceneName); }

    UIMainMenu& Menu() { return menus.Find<UIMainMenu>(); }
    // Looks the card up by campaign id at the moment of the call, so tests can ask again after a
    // screen change. A missing card throws, which gtest reports as a failure, instead of handing
    // out a null reference.
    UICampaignSelectView& Card(const char* campaign)
    {
        for (UICampaignSelectView* view : Menu().CampaignViews()) {
            if (view->Campaign().Id() == campaign) {
                return *view;
            }
        }
        throw std::runtime_error("no card");
    }

    MenuTestStage menus;
};

TEST_F(MainMenuTest, TheHardcoreModeStaysLockedUntilItsFlagAndSurvivalAlways)
{
    // Both values run on the same menu, so ShowModePopup has to pick up the flag anew when it is
    // called. Only button 1 may follow the flag: locked on the first pass, open on the second.
    for (const bool unlocked : {false, true}) {
        menus.app.Progress().SetBool(UIMainMenu::HardcoreUnlockedKey, unlocked);
        Menu().ShowModePopup();
        menus.Run(0.8);
        UISelectionPopup& popup = Menu().Popups().Selection();
        EXPECT_FALSE(popup.Button(0).IsItemLocked());
        EXPECT_EQ(popup.Button(1).IsItemLocked(), !unlocked);
        EXPECT_TRUE(popup.Button(2).IsItemLocked());
        // The popup is closed and given time to leave, so the second pass starts from a hidden
        // popup.
        popup.Hide();
        menus.Run(0.8);
    }
}

TEST_F(MainMenuTest, ANewGameAsksBeforeItReplacesAPlayedCampaignAndThenAsksTheDifficulty)
{
    Menu().SelectCampaignMode();
    menus.Run(0.8);
    // Alliance is entered and given 40 points to count as played. Empire is never entered, which
    // is why its card offers a new game below.
    CampaignProgress& played = menus.Enter("Alliance");
    played.ResearchPoints = 40;
    Menu().ShowCampaignScreen();
    menus.Run(0.8);
    EXPECT_EQ(Card("Alliance").Shown(), UICampaignSelectView::View::Active);
    EXPECT_EQ(Card("Empire").Shown(), UICampaignSelectView::View::NewGame);

    Menu().StartNewGame(menus.content.Campaign("Alliance"));
    menus.Run(0.8);
    UIDialogPopup& dialog = Menu().Popups().Dialog();
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_EQ(dialog.Title().GetText(), menus.app.Texts().Translate("POPUP_NEWGAME"));
    menus.Tap(dialog.YesButton());
    menus.Run(0.5);
    // Record() follows the context's campaign, which Enter set to Alliance. The yes answer has
    // taken its 40 points back to 0 and cleared the initialised mark.
    EXPECT_FALSE(menus.Record().IsInitialized);
    EXPECT_EQ(menus.Record().ResearchPoints, 0);
    EXPECT_EQ(Menu().ActivePanel()->GetName(), "Difficulty");
}

TEST(MainMenuDifficulty, ATappedDifficultyIsTheCampaignsAndIsReportedAsTheStartOfACampaign)
{
    for (const auto& [button, difficulty] :
         {std::pair {"Easy", DifficultyLevel::Easy}, std::pair {"Normal", DifficultyLevel::Normal},
          std::pair {"Hard", DifficultyLevel::Hard}}) {
        SCOPED_TRACE(button);
        MenuTestStage menus;
        menus.Load(UIMainMenu::SceneName);
        UIMainMenu& menu = menus.Find<UIMainMenu>();
        menu.SelectCampaignMode();
        menus.Run(0.8);
        menu.StartNewGame(menus.content.Campaign("Empire"));
        menus.Run(0.8);
        ASSERT_EQ(menu.ActivePanel()->GetName(), "Difficulty");
        menus.Tap(*menu.ActivePanel()->FindChild(button)->GetComponent<engine::RectTransform>());

        EXPECT_EQ(menus.Record().GetCurrentDifficultyLevel(), difficulty);
        EXPECT_EQ(menus.analytics.Designs(), std::vector<std::string> {std::string("Start_Campaign_") + button});
    }
}

TEST_F(MainMenuTest, AnActiveCardCountsStarsAndChallengeWins)
{
    CampaignProgress& record = menus.Enter("Alliance");
    const CampaignInfo& alliance = menus.content.Campaign("Alliance");
    // The two Normal results give 3 + 2 = 5 stars out of three per level. The Iron result counts
    // as one challenge win and its star stays out of the 5; Heroic has no result and reads 0.
    record.UpdateLevelScore(*alliance.Levels()[0], LevelMode::Normal, 3, false);
    record.UpdateLevelScore(*alliance.Levels()[1], LevelMode::Normal, 2, false);
    record.UpdateLevelScore(*alliance.Levels()[0], LevelMode::Iron, 1, false);
    record.SetCurrentDifficultyLevel(DifficultyLevel::Hard);
    Menu().ShowCampaignScreen();
    menus.Run(0.8);
    const engine::Localization& texts = menus.app.Texts();
    const std::string levels = std::to_string(alliance.Levels().size());
    EXPECT_EQ(Card("Alliance").Stars().GetText(), texts.Format("MENU_STARS_COUNTER", "5/" + std::to_string(3 * alliance.Levels().size())));
    EXPECT_EQ(Card("Alliance").Heroic().GetText(), texts.Format("MENU_HEROIC_COUNTER", "0/" + levels));
    EXPECT_EQ(Card("Alliance").Iron().GetText(), texts.Format("MENU_IRON_COUNTER", "1/" + levels));
    EXPECT_EQ(Card("Alliance").Difficulty().GetText(), texts.Translate("DIFFICULTY") + ": " + texts.Translate("DIFFICULTY_HARD"));
}

TEST_F(MainMenuTest, TheBackKeyClosesThePopupThenStepsBackThenAsksBeforeQuitting)
{
    Menu().SelectCampaignMode();
    menus.Run(0.8);
    Menu().ShowModePopup();
    menus.Run(0.8);
    // The key stays down for exactly one 0.02 s tick and is then released, so the next call is a
    // new press. The longer run lets the popup or panel finish moving.
    const auto back = [this] {
        menus.stage.input.KeyDown(engine::Key::Escape);
        menus.Run(0.02);
        menus.stage.input.KeyUp(engine::Key::Escape);
        menus.Run(0.8);
    };
    // The open popup takes this press alone: it closes, and the Campaigns panel behind it stays.
    back();
    EXPECT_FALSE(Menu().Popups().Selection().GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Menu().ActivePanel()->GetName(), "Campaigns");
    back();
    EXPECT_EQ(Menu().ActivePanel()->GetName(), "Start");
    // Start is the first panel, so the press opens the dialog, and the quit callback counts only
    // after the yes answer.
    back();
    UIDialogPopup& dialog = Menu().Popups().Dialog();
    ASSERT_TRUE(dialog.IsOpen());
    menus.Tap(dialog.YesButton());
    EXPECT_EQ(menus.quits, 1);
}

TEST_F(MainMenuTest, TheLanguageButtonCyclesThroughTheLanguagesAndTranslatesAtOnce)
{
    engine::Localization& texts = menus.app.Texts();
    // The taps below rely on this order: the first goes from en to ru, the second wraps round to
    // en.
    ASSERT_EQ(texts.Languages(), (std::vector<std::string> {"en", "ru"}));
    engine::SceneObject& start = *Menu().ActivePanel();
    // The same label is read before and after the taps, so the translation has to reach text
    // already on screen without a scene reload.
    const auto* play = start.FindChild("Play/Caption")->GetComponent<engine::UiText>();
    const std::string english = play->GetText();
    menus.Tap(*start.FindChild("Language")->GetComponent<engine::RectTransform>());
    EXPECT_EQ(texts.CurrentLanguage(), "ru");
    EXPECT_EQ(menus.stage.engine.GetPreferences().GetString("lang"), "ru");
    EXPECT_NE(play->GetText(), english);
    menus.Tap(*start.FindChild("Language")->GetComponent<engine::RectTransform>());
    EXPECT_EQ(texts.CurrentLanguage(), "en");
    EXPECT_EQ(play->GetText(), english);
}

// The Russian title of the locked Hardcore item is long: it keeps clear of the lock badge.
TEST_F(MainMenuTest, ALockedModeKeepsItsTitleClearOfItsLockBadgeInEveryLanguage)
{
    engine::UiCanvas& canvas = Menu().Popups().Canvas();
    const auto textSpan = [&canvas](const engine::UiText& text) {
        const float width = canvas.GetTextMeasurer().LineWidth(text.GetText(), text.GetFontSize() * canvas.GetScaleFactor());
        const float centre = text.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center().x;
        return std::pair {centre - width / 2.0f, centre + width / 2.0f};
    };
    for (const std::string& language : menus.app.Texts().Languages()) {
        SCOPED_TRACE(language);
        menus.app.Texts().SetCurrentLanguage(language);
        Menu().ShowModePopup();
        menus.Run(0.8);
        canvas.RefreshLayout();
        UISelectionPopup& popup = Menu().Popups().Selection();
        for (const std::size_t index : {1u, 2u}) {
            const UISelectionButton& item = popup.Button(index);
            ASSERT_TRUE(item.IsItemLocked());
            const auto& locker = *item.GetSceneObject().FindChild("Locker")->GetComponent<engine::UiText>();
            // Apart by at least the badge's letter height, so the two do not read as one line.
            const float gap = locker.GetFontSize() * canvas.GetScaleFactor();
            EXPECT_LE(textSpan(item.TitleLabel()).second + gap, textSpan(locker).first) << item.TitleLabel().GetText();
        }
        // An open item's title is centred on the whole button.
        const engine::RectTransform& open = *popup.Button(0).TitleLabel().GetSceneObject().GetComponent<engine::RectTransform>();
        EXPECT_FLOAT_EQ(open.GetScreenRect().Center().x, popup.Button(0).Rectangle().GetScreenRect().Center().x);
        popup.Hide();
        menus.Run(0.8);
    }
}

} // namespace
} // namespace gridhold::test
