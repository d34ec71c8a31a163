#include "MenuTestStage.h"
#include "engine/input/ScreenMetrics.h"
#include "engine/ui/UiInspector.h"
#include "game/ui/UIEncyclopediaView.h"
#include "game/ui/UILevelsMenu.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIUpgradeView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gridhold::test {
namespace {

// Every button a menu screen shows lies on the screen, inside the safe area a long phone leaves
// beside its cut-outs, and apart from the other buttons.
void ExpectButtonsInReach(MenuTestStage& menus, const std::string& screenName)
{
    SCOPED_TRACE(screenName);
    std::vector<engine::UiInspectorEntry> entries;
    engine::UiInspector::Instance(menus.stage.engine).Snapshot(entries);
    const engine::Rect& safe = menus.stage.input.GetScreen().SafeArea;
    const float slack = 0.5f;
    std::vector<const engine::UiInspectorEntry*> buttons;
    for (const engine::UiInspectorEntry& entry : entries) {
        if (entry.Kind != "Button" || !entry.Visible) {
            continue;
        }
        const engine::Rect& rect = entry.ScreenRect;
        EXPECT_TRUE(rect.XMin() >= safe.XMin() - slack && rect.XMax() <= safe.XMax() + slack && rect.YMin() >= safe.YMin() - slack
                    && rect.YMax() <= safe.YMax() + slack)
            << entry.Path << " at " << rect.x << ", " << rect.y << " (" << rect.width << " x " << rect.height << ")";
        for (const engine::UiInspectorEntry* other : buttons) {
            const bool overlap = rect.XMin() < other->ScreenRect.XMax() - slack && other->ScreenRect.XMin() < rect.XMax() - slack
                                 && rect.YMin() < other->ScreenRect.YMax() - slack
                                 && other->ScreenRect.YMin() < rect.YMax() - slack;
            EXPECT_FALSE(overlap) << entry.Path << " overlaps " << other->Path;
        }
        buttons.push_back(&entry);
    }
    EXPECT_FALSE(buttons.empty());
}

class MenuLayoutTest : public ::testing::TestWithParam<engine::ScreenMetrics> {
protected:
    MenuLayoutTest() { menus.stage.SetScreen(GetParam()); }

    // Shows each screen in turn and checks its buttons.
    void Walk(const std::vector<std::pair<std::string, std::function<void()>>>& screens)
    {
        for (const auto& [name, show] : screens) {
            show();
            menus.Run(0.8);
            ExpectButtonsInReach(menus, name);
        }
    }

    MenuTestStage menus;
};

TEST_P(MenuLayoutTest, TheMainMenusButtonsAreInReach)
{
    menus.Load(UIMainMenu::SceneName);
    UIMainMenu& menu = menus.Find<UIMainMenu>();
    Walk({{"start", [&] { menu.ShowStartScreen(); }},
          {"settings", [&] { menu.ShowSettings(); }},
          {"campaigns", [&] { menu.SelectCampaignMode(); }},
          {"difficulty", [&] { menu.StartNewGame(menus.content.Campaign("Alliance")); }}});
}

TEST_P(MenuLayoutTest, TheLevelsMenusButtonsAreInReachOnEveryScreen)
{
    for (const char* campaign : {"Alliance", "Empire"}) {
        SCOPED_TRACE(campaign);
        menus.Enter(campaign);
        menus.Load(UILevelsMenu::SceneName);
        UILevelsMenu& menu = menus.Find<UILevelsMenu>();
        Walk({{"map", [&] { menu.ShowMap(); }},
              {"research towers", [&] { menu.ShowHangar(); }},
              {"research abilities", [&] { menu.Hangar().SelectTab(false); }},
              {"shop", [&] { menu.ShowShop(); }},
              {"encyclopedia towers", [&] { menu.ShowEncyclopedia(); }},
              {"encyclopedia enemies", [&] { menu.Encyclopedia().ShowPage(1); }},
              {"encyclopedia tips", [&] { menu.Encyclopedia().ShowPage(2); }},
              {"awards", [&] { menu.ShowAwards(); }}});
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MenuLayoutTest,
                         ::testing::Values(engine::ScreenMetrics::FullScreen(1024, 768),
                                           engine::ScreenMetrics::FullScreen(1920, 1080),
                                           engine::ScreenMetrics {2520, 1080, {75.0f, 0.0f, 2370.0f, 1080.0f}}),
                         [](const ::testing::TestParamInfo<engine::ScreenMetrics>& shape) {
                             return std::to_string(shape.param.Width) + "x" + std::to_string(shape.param.Height);
                         });

} // namespace
} // namespace gridhold::test
