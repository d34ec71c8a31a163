/*
 * Checks the victory, pause and defeat menus through real taps, and the choice of the defeat tip
 * through stored preferences. MenuStage holds the UI stage and texts; its Press lays out a
 * button's canvas and taps the button's centre, and its Wait ticks until an animation is over. The
 * order show, wait, press matters, because a menu is locked while it fades in. DefeatTipsStage
 * needs no UI: it feeds edited game content, a preference store and a chosen moment to DefeatTips
 * and looks at the text that comes back.
 */
#include "engine/ui/UiTestStage.h"
#include "game/progress/TestContent.h"

#include "engine/i18n/Localization.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiText.h"
#include "content/ContentDatabase.h"
#include "game/ui/DefeatTip.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/MenuPanel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace gridhold::test {
namespace {

struct MenuStage {
    MenuStage()
    {
        texts.AddLanguage("en", {{"GAMEPLAY_COMPLETE_RESEARCH_POINTS", "Research: +{0}"},
                                 {"GAMEPLAY_COMPLETE_RESEARCH_POINTS_CLAIMED", "Claimed: {0}"},
                                 {"GAMEPLAY_COMPLETE_REWARD", "Reward: {0}"},
                                 {"GAMEPLAY_COMPLETE_TOTAL", "Total: {0}"},
                                 {"TIP_A", "Build more towers"}});
    }

    // The press goes through the stage's input and not straight to the button, so a locked panel
    // can refuse it. Layout has to be refreshed first, or the rectangle whose centre is tapped
    // could be out of date.
    void Press(const engine::UiButton& button)
    {
        button.GetSceneObject().GetComponentInParent<engine::UiCanvas>()->RefreshLayout();
        stage.Tap(1, button.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center());
    }
    // Rounds up to whole ticks: a wait of 0.05 s runs three ticks, 0.06 s in total. A wait
    // therefore never ends before the time asked for.
    void Wait(double seconds)
    {
        for (double waited = 0.0; waited < seconds; waited += 0.02) {
            stage.engine.Tick(0.02);
        }
    }

    engine::testing::UiTestStage stage;
    engine::Localization texts;
};

TEST(LevelMenus, VictoryShowsTheFiguresItIsGivenAndItsExitLeavesOnce)
{
    MenuStage menus;
    auto& menu = menus.stage.scene->CreateObject("Victory").AddComponent<VictoryMenuScreen>(menus.texts);
    int exits = 0;
    int restarts = 0;
    const engine::Subscription exit = menu.OnExit.Subscribe([&exits] { ++exits; });
    const engine::Subscription restart = menu.OnRestart.Subscribe([&restarts] { ++restarts; });
    EXPECT_FALSE(menu.Panel().IsOpen());

    // The research line joins three of these figures: 20 earned now, then 20 held out of 30 in
    // total, giving "+20 (20/30)".
    NormalVictoryFigures figures;
    figures.ResearchPointsEarned = 20;
    figures.ResultResearchPoints = 20;
    figures.TotalResearchPoints = 30;
    figures.Stars = 2;
    figures.CompleteReward = 100;
    figures.TotalReward = 140;
    figures.ProgressSaved = false;
    menu.Show(figures);

    EXPECT_TRUE(menu.Panel().IsOpen());
    EXPECT_EQ(menu.Shown(), figures);
    EXPECT_EQ(menu.Lines().Research->GetText(), "Research: +20 (20/30)");
    EXPECT_EQ(menu.Lines().Coins.front()->GetText(), "Reward: 100");
    EXPECT_EQ(menu.Lines().Coins.back()->GetText(), "Total: 140");
    // ProgressSaved is false above, so the warning line has to be visible.
    EXPECT_TRUE(menu.Lines().NotSaved->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(menu.IsStarLit(0));
    EXPECT_TRUE(menu.IsStarLit(1));
    EXPECT_FALSE(menu.IsStarLit(2));

    // Without this wait the presses below would fall into the fade-in and be ignored.
    menus.Wait(MenuPanel::AnimationTime);
    menus.Press(menu.ExitButton());
    // The first press on exit has locked the menu. A second exit and a restart must both be
    // swallowed, or the level could be left twice or restarted while leaving.
    menus.Press(menu.ExitButton());
    menus.Press(menu.RestartButton());
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(restarts, 0);
}

// Fading in and out and the stars growing run in real time: the level stands still meanwhile.
TEST(LevelMenus, AMenuTakesNoPressUntilItHasFadedInEvenWithTheGameStopped)
{
    MenuStage menus;
    menus.stage.engine.GetTime().SetTimeScale(0.0f);
    auto& menu = menus.stage.scene->CreateObject("Victory").AddComponent<VictoryMenuScreen>(menus.texts);
    int restarts = 0;
    const engine::Subscription restart = menu.OnRestart.Subscribe([&restarts] { ++restarts; });
    NormalVictoryFigures figures;
    figures.Stars = 2;
    menu.Show(figures);

    // Pressed right after Show, without a tick between, so the panel is still locked and the press
    // is lost, not kept for later.
    menus.Press(menu.RestartButton());
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(menu.Panel().IsLocked());
    EXPECT_FLOAT_EQ(menu.StarScale(0), 0.0f);
    // The unearned star stands as an empty shape from the start.
    EXPECT_FLOAT_EQ(menu.StarScale(2), 1.0f);
    menus.Wait(MenuPanel::AnimationTime);
    EXPECT_FALSE(menu.Panel().IsLocked());
    // The first star grows in over a second, then the second.
    menus.Wait(VictoryMenuScreen::StarAnimationTime / 2.0);
    EXPECT_GT(menu.StarScale(0), 0.0f);
    EXPECT_FLOAT_EQ(menu.StarScale(1), 0.0f);
    // Half a star's time and one and a half more make two, enough for both earned stars in turn.
    // The extra 0.05 s absorbs tick rounding.
    menus.Wait(VictoryMenuScreen::StarAnimationTime * 1.5 + 0.05);
    EXPECT_NEAR(menu.StarScale(0), 1.0f, 1e-3f);
    EXPECT_NEAR(menu.StarScale(1), 1.0f, 1e-3f);

    menus.Press(menu.RestartButton());
    EXPECT_EQ(restarts, 1);
}

TEST(LevelMenus, VictoryWithNothingNewShowsClaimedPointsAndHardcoreHidesCoins)
{
    MenuStage menus;
    auto& menu = menus.stage.scene->CreateObject("Victory").AddComponent<VictoryMenuScreen>(menus.texts);
    // ResearchPointsEarned is left at its default, so the menu takes the claimed wording, "10/30",
    // in place of the "+" line.
    NormalVictoryFigures figures;
    figures.ResultResearchPoints = 10;
    figures.TotalResearchPoints = 30;
    figures.IsHardcore = true;
    menu.Show(figures);
    EXPECT_EQ(menu.Lines().Research->GetText(), "Claimed: 10/30");
    // A hardcore victory hides the coin lines, the first and the last included. The lines are
    // switched off as objects, not just emptied.
    for (const engine::UiText* line : menu.Lines().Coins) {
        EXPECT_FALSE(line->GetSceneObject().IsActiveSelf());
    }
    EXPECT_FALSE(menu.Lines().NotSaved->GetSceneObject().IsActiveSelf());
}

TEST(LevelMenus, PauseContinuesAfterClosingAndRestartLocksTheMenu)
{
    MenuStage menus;
    auto& menu = menus.stage.scene->CreateObject("Pause").AddComponent<PauseMenuScreen>(menus.texts);
    int continues = 0;
    int restarts = 0;
    // The check inside the handler fixes the order: the panel is closed before OnContinue is
    // raised, so a level that resumes here never runs beneath an open menu.
    const engine::Subscription resume = menu.OnContinue.Subscribe([&] {
        EXPECT_FALSE(menu.Panel().IsOpen());
        ++continues;
    });
    const engine::Subscription restart = menu.OnRestart.Subscribe([&restarts] { ++restarts; });

    menu.Show();
    EXPECT_TRUE(menu.IsShown());
    menus.Wait(MenuPanel::AnimationTime);
    menus.Press(menu.ContinueButton());
    menus.Press(menu.ContinueButton());
    // The level hears of it once the menu has faded out.
    EXPECT_EQ(continues, 0);
    // This wait covers the fade-out. Two presses on continue must still end in a single event.
    menus.Wait(MenuPanel::AnimationTime);
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(menu.IsShown());

    // Showing the menu again lifts the lock left by the previous round, so one menu object serves
    // many pauses.
    menu.Show();
    menus.Wait(MenuPanel::AnimationTime);
    menus.Press(menu.RestartButton());
    menus.Press(menu.RestartButton());
    EXPECT_EQ(restarts, 1);
    // Unlike continue, restart leaves the panel open and locked, and the second press has no
    // effect.
    EXPECT_TRUE(menu.Panel().IsOpen());
}

TEST(LevelMenus, DefeatShowsTheChosenTipAndRestarts)
{
    MenuStage menus;
    // The tip comes from a function given to the menu and not from the texts, so a test can supply
    // one without any game content.
    auto& menu = menus.stage.scene->CreateObject("Defeat").AddComponent<DefeatMenuScreen>(menus.texts, "T",
                                                                                          [] { return std::string("Build more towers"); });
    int restarts = 0;
    const engine::Subscription restart = menu.OnRestart.Subscribe([&restarts] { ++restarts; });
    menu.Show();
    menus.stage.engine.Tick(0.02);
    EXPECT_TRUE(menu.IsShown());
    EXPECT_TRUE(menu.Tip().GetSceneObject().IsActiveSelf());
    EXPECT_EQ(menu.Tip().GetText(), "Build more towers");
    // The tip fades in a moment after the menu.
    EXPECT_FLOAT_EQ(menu.TipAlpha(), 0.0f);
    // Alpha is 0 through TipDelay and then rises to 1 over TipFadeTime; 0.05 s more covers
    // rounding to whole ticks.
    menus.Wait(DefeatMenuScreen::TipDelay + DefeatMenuScreen::TipFadeTime + 0.05);
    EXPECT_FLOAT_EQ(menu.TipAlpha(), 1.0f);
    menus.Wait(MenuPanel::AnimationTime);
    menus.Press(menu.RestartButton());
    EXPECT_EQ(restarts, 1);
}

// A menu is as tall as the lines it shows and its buttons as wide as their longest caption.
TEST(LevelMenus, APanelFitsTheLinesItShowsAndTheCaptionsOfItsButtons)
{
    MenuStage menus;
    std::string tip;
    // The function holds tip by reference and is asked at Show. Changing the string and showing
    // the menu again is enough to change the tip.
    auto& defeat = menus.stage.scene->CreateObject("Defeat").AddComponent<DefeatMenuScreen>(menus.texts, "T", [&tip] { return tip; });
    const auto panelSize = [&defeat] {
        // Sizes are read only after a layout pass, so both measurements reflect the lines then
        // visible.
        defeat.Panel().Canvas().RefreshLayout();
        return defeat.Panel().PanelRect().GetSizeDelta();
    };
    defeat.Show();
    const engine::Vector2 withoutTip = panelSize();
    tip = "Build more towers";
    defeat.Show();
    // The difference is exactly two line heights, the room a tip takes. Without a tip that room is
    // given back, not left blank.
    EXPECT_FLOAT_EQ(panelSize().y - withoutTip.y, 2.0f * MenuPanel::LineHeight);

    engine::Localization longTexts;
    longTexts.AddLanguage("en", {{"GAMEPLAY_MENU_CONTINUE", "Continue the battle where it stood"}});
    auto& pause = menus.stage.scene->CreateObject("Pause").AddComponent<PauseMenuScreen>(longTexts);
    pause.Show();
    engine::UiCanvas& canvas = pause.Panel().Canvas();
    canvas.RefreshLayout();
    // Measured with the canvas's own measurer at the captions' size, so the expected width holds
    // for whatever font metrics the stage uses.
    const float caption = canvas.GetTextMeasurer().LineWidth("Continue the battle where it stood", 44.0f);
    float row = 0.0f;
    for (const engine::UiButton* button : pause.Panel().Buttons()) {
        const float width = button->GetSceneObject().GetComponent<engine::RectTransform>()->GetSizeDelta().x;
        // The long caption belongs to one button, yet the others in the row must match its width:
        // the caption plus padding on both sides.
        EXPECT_FLOAT_EQ(width, caption + 2.0f * MenuPanel::CaptionPadding);
        row += width;
    }
    // The panel has to be wider than its buttons laid end to end, so the row fits inside it with
    // some space over.
    EXPECT_GT(pause.Panel().PanelRect().GetSizeDelta().x, row);
}

struct DefeatTipsStage {
    // A later tip about level 2 weighs the same as the first and loses to it while both may show.
    DefeatTipsStage()
        : data({{"tips/LevelTipsSettings.json", [](nlohmann::json& tips) {
                     tips["SpecialTips"].push_back({{"Kind", "LevelTip"},
                                                    {"Id", "tip_level_02_later"},
                                                    {"TargetLevel", "Level_02_Alliance"},
                                                    {"TextLocalizationKeys", {"TIP_SPECIAL_LEVEL_04_ALLIANCE_2"}}});
                 }}})
    {
    }

    // A new DefeatTips is built for each call, so whatever one call remembers for the next has to
    // pass through preferences. A null level name is handed on as a null level.
    std::string Take(const char* level, std::chrono::minutes sinceStart)
    {
        DefeatTips tips(data.Content().GetLevelTipsSettings(), preferences);
        return tips.Take(level != nullptr ? &data.Level(level) : nullptr, Start + sinceStart, texts);
    }

    // A fixed moment in UTC. Tests give only the offset from it, so resting times do not depend on
    // the machine's clock or time zone.
    static constexpr auto Start = std::chrono::sys_days {std::chrono::year {2026} / 12 / 24} + std::chrono::hours {10};
    const TestContent data;
    engine::PreferenceStore preferences {""};
    // No language is added, so a chosen tip comes back as its localization key. The tests compare
    // keys for that reason.
    engine::Localization texts;
};

TEST(LevelMenus, TheDefeatTipIsTheFirstAboutTheLostLevelThatHasRestedHalfADay)
{
    using std::chrono::hours;
    using std::chrono::minutes;
    DefeatTipsStage stage;
    // The first tip is taken at hour 0 and the added one at hour 1, so at hour 2 both are resting
    // and nothing is offered. At 11:59 that still holds. At exactly 12:00 the first is free again,
    // so the limit is inclusive; the added one would rest until hour 13.
    EXPECT_EQ(stage.Take("Level_02_Alliance", minutes {0}), "TIP_SPECIAL_LEVEL_02_ALLIANCE_1");
    EXPECT_EQ(stage.preferences.GetString("TIP_VAR_LAST_tip_level_02_alliance"), "2026-12-24T10:00:00.0000000Z");
    EXPECT_EQ(stage.Take("Level_02_Alliance", hours {1}), "TIP_SPECIAL_LEVEL_04_ALLIANCE_2");
    EXPECT_EQ(stage.Take("Level_02_Alliance", hours {2}), "");
    EXPECT_EQ(stage.Take("Level_02_Alliance", hours {12} - minutes {1}), "");
    EXPECT_EQ(stage.Take("Level_02_Alliance", hours {12}), "TIP_SPECIAL_LEVEL_02_ALLIANCE_1");
    // A level with no tip of its own and no level at all both give an empty text, which is not an
    // error.
    EXPECT_EQ(stage.Take("Level_01_Alliance", minutes {0}), "");
    EXPECT_EQ(stage.Take(nullptr, minutes {0}), "");
}

TEST(LevelMenus, TheDefeatTipReadsWhenItWasLastShownAsTheRoundTripTime)
{
    // Stored at 10:00 UTC in each form, or not a time (never shown).
    const std::vector<std::pair<std::string, bool>> cases {{"2026-12-24T09:00:00.0000000Z", false},
                                                           {"2026-12-24T12:00:00.5+03:00", false},
                                                           {"2026-12-23T21:59:59Z", true},
                                                           {"2026-12-24T09:00:00", false},
                                                           {"2026-13-24T09:00:00Z", true},
                                                           {"yesterday", true},
                                                           {"", true}};
    // The flag tells whether the tip is offered at 10:00. 09:00 is one hour ago, so it rests;
    // 12:00:00.5+03:00 is half a second past 09:00 UTC and rests too; 21:59:59 the evening before
    // is twelve hours and one second ago, so it is offered. A time without a zone still counts as
    // a time, while month 13 and plain words do not.
    for (const auto& [stored, offered] : cases) {
        DefeatTipsStage stage;
        stage.preferences.SetString("TIP_VAR_LAST_tip_level_04_alliance", stored);
        EXPECT_EQ(stage.Take("Level_04_Alliance", std::chrono::minutes {0}).empty(), !offered) << stored;
    }
}

TEST(LevelMenus, TheDefeatTipShowsItsVariantsInTurnAcrossRestarts)
{
    DefeatTipsStage stage;
    std::vector<std::string> shown;
    // Calls are 24 hours apart, beyond the half-day rest, so the tip is free each time. Variant 1,
    // 2 and then 1 again shows that the turn is kept in the preferences and wraps after the last
    // variant.
    for (int day = 0; day < 3; ++day) {
        // A new chooser each time, as after a restart of the game.
        shown.push_back(stage.Take("Level_04_Alliance", std::chrono::hours {24 * day}));
    }
    EXPECT_EQ(shown, (std::vector<std::string> {"TIP_SPECIAL_LEVEL_04_ALLIANCE_1", "TIP_SPECIAL_LEVEL_04_ALLIANCE_2",
                                                "TIP_SPECIAL_LEVEL_04_ALLIANCE_1"}));
}

} // namespace
} // namespace gridhold::test
