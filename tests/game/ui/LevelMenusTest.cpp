#include "engine/ui/UiTestStage.h"
#include "game/progress/TestContent.h"

#include "engine/i18n/Localization.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "content/ContentDatabase.h"
#include "game/ui/DefeatTip.h"
#include "game/ui/HeadlessCompleteMenu.h"
#include "game/ui/HeadlessDefeatMenu.h"
#include "game/ui/HeadlessPauseMenu.h"
#include "game/ui/LevelMenus.h"
#include "game/ui/MenuPanel.h"

#include <gtest/gtest.h>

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

    void Press(const MenuPanel& panel, std::size_t button)
    {
        panel.Canvas().RefreshLayout();
        const engine::UiButton& target = *panel.Buttons().at(button);
        stage.Tap(1, target.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect().Center());
    }

    engine::testing::UiTestStage stage;
    engine::Localization texts;
};

TEST(LevelMenus, VictoryShowsTheFiguresItIsGivenAndItsExitLeavesOnce)
{
    MenuStage menus;
    HeadlessCompleteMenu inner;
    auto& menu = menus.stage.scene->CreateObject("Victory").AddComponent<VictoryMenuScreen>(menus.texts, inner);
    int exits = 0;
    const engine::Subscription exit = menu.OnExit.Subscribe([&exits] { ++exits; });
    EXPECT_FALSE(menu.Panel().IsOpen());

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
    EXPECT_EQ(inner.Shown(), figures);
    EXPECT_EQ(menu.Lines().Research->GetText(), "Research: +20 (20/30)");
    EXPECT_EQ(menu.Lines().Coins.front()->GetText(), "Reward: 100");
    EXPECT_EQ(menu.Lines().Coins.back()->GetText(), "Total: 140");
    EXPECT_TRUE(menu.Lines().NotSaved->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(menu.IsStarLit(0));
    EXPECT_TRUE(menu.IsStarLit(1));
    EXPECT_FALSE(menu.IsStarLit(2));

    menus.Press(menu.Panel(), 0);
    menus.Press(menu.Panel(), 0);
    EXPECT_EQ(exits, 1);
}

TEST(LevelMenus, VictoryWithNothingNewShowsClaimedPointsAndHardcoreHidesCoins)
{
    MenuStage menus;
    HeadlessCompleteMenu inner;
    auto& menu = menus.stage.scene->CreateObject("Victory").AddComponent<VictoryMenuScreen>(menus.texts, inner);
    NormalVictoryFigures figures;
    figures.ResultResearchPoints = 10;
    figures.TotalResearchPoints = 30;
    figures.IsHardcore = true;
    menu.Show(figures);
    EXPECT_EQ(menu.Lines().Research->GetText(), "Claimed: 10/30");
    for (const engine::UiText* line : menu.Lines().Coins) {
        EXPECT_FALSE(line->GetSceneObject().IsActiveSelf());
    }
    EXPECT_FALSE(menu.Lines().NotSaved->GetSceneObject().IsActiveSelf());
}

TEST(LevelMenus, PauseContinuesAfterClosingAndRestartLocksTheMenu)
{
    MenuStage menus;
    HeadlessPauseMenu inner;
    auto& menu = menus.stage.scene->CreateObject("Pause").AddComponent<PauseMenuScreen>(menus.texts, inner);
    int continues = 0;
    int restarts = 0;
    const engine::Subscription resume = menu.OnContinue.Subscribe([&] {
        EXPECT_FALSE(menu.Panel().IsOpen());
        ++continues;
    });
    const engine::Subscription restart = menu.OnRestart.Subscribe([&restarts] { ++restarts; });

    menu.Show();
    EXPECT_TRUE(inner.IsShown());
    menus.Press(menu.Panel(), 0);
    EXPECT_EQ(continues, 1);
    EXPECT_FALSE(inner.IsShown());

    menu.Show();
    menus.Press(menu.Panel(), 1);
    menus.Press(menu.Panel(), 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(menu.Panel().IsOpen());
}

TEST(LevelMenus, DefeatShowsTheChosenTipAndRestarts)
{
    MenuStage menus;
    HeadlessDefeatMenu inner;
    auto& menu = menus.stage.scene->CreateObject("Defeat").AddComponent<DefeatMenuScreen>(menus.texts, inner, "T",
                                                                                          [] { return std::string("TIP_A"); });
    int restarts = 0;
    const engine::Subscription restart = menu.OnRestart.Subscribe([&restarts] { ++restarts; });
    menu.Show();
    menus.stage.engine.Tick(0.02);
    EXPECT_TRUE(inner.IsShown());
    EXPECT_TRUE(menu.Tip().GetSceneObject().IsActiveSelf());
    EXPECT_EQ(menu.Tip().GetText(), "Build more towers");
    menus.Press(menu.Panel(), 0);
    EXPECT_EQ(restarts, 1);
}

TEST(LevelMenus, TheDefeatTipIsTheFirstAboutTheLostLevel)
{
    // A later tip about the same level weighs the same and loses to the first.
    const TestContent data({{"tips/LevelTipsSettings.json", [](nlohmann::json& tips) {
                                 tips["SpecialTips"].push_back({{"Kind", "LevelTip"},
                                                                {"Id", "tip_level_02_later"},
                                                                {"TargetLevel", "Level_02_Alliance"},
                                                                {"TextLocalizationKeys", {"TIP_SPECIAL_LEVEL_04_ALLIANCE_2"}}});
                             }}});
    const LevelTipsSettings& tips = data.Content().GetLevelTipsSettings();
    EXPECT_EQ(DefeatTipKey(tips, &data.Level("Level_02_Alliance")), "TIP_SPECIAL_LEVEL_02_ALLIANCE_1");
    EXPECT_EQ(DefeatTipKey(tips, &data.Level("Level_04_Alliance")), "TIP_SPECIAL_LEVEL_04_ALLIANCE_1");
    EXPECT_EQ(DefeatTipKey(tips, &data.Level("Level_01_Alliance")), "");
    EXPECT_EQ(DefeatTipKey(tips, nullptr), "");
}

} // namespace
} // namespace gridhold::test
