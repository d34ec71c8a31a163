#include "MenuTestStage.h"
#include "content/enemies/Enemy.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/Side.h"
#include "engine/input/ScreenMetrics.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiInspector.h"
#include "engine/ui/UiText.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/ui/UICampaignLevelDetailsPopup.h"
#include "game/ui/UIEncyclopediaView.h"
#include "game/ui/UILevelsMenu.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/UIToggle.h"
#include "game/ui/UIUpgradeView.h"
#include "game/waves/ShowEnemiesPreviews.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace gridhold::test {
namespace {

constexpr float Slack = 0.5f;

bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.XMin() < b.XMax() - Slack && b.XMin() < a.XMax() - Slack && a.YMin() < b.YMax() - Slack
           && b.YMin() < a.YMax() - Slack;
}

std::string Describe(const engine::Rect& rect)
{
    return fmt::format("{}, {} ({} x {})", rect.x, rect.y, rect.width, rect.height);
}

// Every button a menu screen shows lies on the screen, inside the safe area a long phone leaves
// beside its cut-outs, and apart from the other buttons in reach.
void ExpectButtonsInReach(MenuTestStage& menus)
{
    std::vector<engine::UiInspectorEntry> entries;
    engine::UiInspector::Instance(menus.stage.engine).Snapshot(entries);
    const engine::Rect& safe = menus.stage.input.GetScreen().SafeArea;
    std::vector<const engine::UiInspectorEntry*> inReach;
    for (const engine::UiInspectorEntry& entry : entries) {
        if (entry.Kind != "Button" || !entry.Visible) {
            continue;
        }
        const engine::Rect& rect = entry.ScreenRect;
        EXPECT_TRUE(rect.XMin() >= safe.XMin() - Slack && rect.XMax() <= safe.XMax() + Slack && rect.YMin() >= safe.YMin() - Slack
                    && rect.YMax() <= safe.YMax() + Slack)
            << entry.Path << " at " << Describe(rect);
        if (!entry.Interactable) {
            continue;
        }
        for (const engine::UiInspectorEntry* other : inReach) {
            EXPECT_FALSE(Overlap(rect, other->ScreenRect)) << entry.Path << " overlaps " << other->Path;
        }
        inReach.push_back(&entry);
    }
    EXPECT_FALSE(inReach.empty());
}

// Where a text's letters are drawn in its rectangle: `needed` canvas units, placed by its alignment.
engine::Rect Letters(const engine::UiText& text, engine::Vector2 needed, float scale)
{
    const engine::Rect& room = text.GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect();
    const engine::Vector2 size = needed * scale;
    using Horizontal = engine::UiText::HorizontalAlignment;
    using Vertical = engine::UiText::VerticalAlignment;
    const float x = text.GetHorizontalAlignment() == Horizontal::Left    ? room.XMin()
                    : text.GetHorizontalAlignment() == Horizontal::Right ? room.XMax() - size.x
                                                                         : room.Center().x - size.x / 2.0f;
    const float y = text.GetVerticalAlignment() == Vertical::Bottom ? room.YMin()
                    : text.GetVerticalAlignment() == Vertical::Top  ? room.YMax() - size.y
                                                                    : room.Center().y - size.y / 2.0f;
    return {x, y, size.x, size.y};
}

// Every text shown fits the rectangle it is laid out in, and a text of its own (not a button's
// caption) keeps off the buttons of its canvas.
void ExpectTextsFit(MenuTestStage& menus)
{
    std::vector<engine::UiCanvas*> canvases;
    engine::UiCanvas::CollectCanvases(menus.stage.engine, canvases);
    for (engine::UiCanvas* canvas : canvases) {
        canvas->RefreshLayout();
        std::vector<engine::UiButton*> buttons;
        canvas->GetSceneObject().GetComponentsInChildren(buttons);
        std::vector<engine::UiText*> texts;
        canvas->GetSceneObject().GetComponentsInChildren(texts);
        for (const engine::UiText* text : texts) {
            const engine::Vector2 room = text->GetSceneObject().GetComponent<engine::RectTransform>()->GetSize();
            // The last line needs its letters' height, not the spacing to a next one.
            const engine::Vector2 needed = text->PreferredSize(canvas->GetTextMeasurer(), room.x)
                                           - engine::Vector2 {0.0f, (engine::UiText::LineSpacing - 1.0f) * text->GetFontSize()};
            EXPECT_TRUE(needed.x <= room.x + 1.0f && needed.y <= room.y + 1.0f)
                << text->GetSceneObject().GetName() << " \"" << text->GetText() << "\" needs " << needed.x << " x " << needed.y
                << " of " << room.x << " x " << room.y;
            if (text->GetText().empty() || text->GetSceneObject().GetComponentInParent<engine::UiButton>() != nullptr) {
                continue;
            }
            const engine::Rect letters = Letters(*text, needed, canvas->GetScaleFactor());
            for (const engine::UiButton* button : buttons) {
                const engine::Rect& area = button->GetSceneObject().GetComponent<engine::RectTransform>()->GetScreenRect();
                EXPECT_FALSE(button->IsInteractable() && Overlap(letters, area))
                    << "\"" << text->GetText() << "\" at " << Describe(letters) << " runs into "
                    << button->GetSceneObject().GetName();
            }
        }
    }
}

class MenuLayoutTest : public ::testing::TestWithParam<engine::ScreenMetrics> {
protected:
    MenuLayoutTest() { menus.stage.SetScreen(GetParam()); }

    // Shows each screen in turn, in every language, and checks its buttons and texts.
    void Walk(const std::vector<std::pair<std::string, std::function<void()>>>& screens)
    {
        for (const std::string& language : menus.app.Texts().Languages()) {
            menus.app.Texts().SetCurrentLanguage(language);
            for (const auto& [name, show] : screens) {
                show();
                menus.Run(0.8);
                SCOPED_TRACE(language + " " + name);
                ExpectButtonsInReach(menus);
                ExpectTextsFit(menus);
            }
        }
    }

    MenuTestStage menus;
};

TEST_P(MenuLayoutTest, TheMainMenusButtonsAreInReach)
{
    // One campaign played, so that the campaigns screen shows both kinds of card.
    menus.Enter("Alliance");
    menus.Load(UIMainMenu::SceneName);
    UIMainMenu& menu = menus.Find<UIMainMenu>();
    Walk({{"start", [&] { menu.ShowStartScreen(); }},
          {"settings", [&] { menu.ShowSettings(); }},
          {"campaigns", [&] { menu.SelectCampaignMode(); }},
          {"difficulty", [&] { menu.StartNewGame(menus.content.Campaign("Empire")); }},
          {"hardcore warning", [&] {
               menu.SelectHardcoreMode();
               menu.StartNewGame(menus.content.Campaign("Alliance"));
           }}});
}

TEST_P(MenuLayoutTest, TheLevelsMenusButtonsAreInReachOnEveryScreen)
{
    for (const char* campaign : {"Alliance", "Empire"}) {
        SCOPED_TRACE(campaign);
        CampaignProgress& record = menus.Enter(campaign);
        // A won level offers its challenges.
        const CampaignLevel& first = *menus.content.Campaign(campaign).Levels().front();
        record.CompleteLevel(first);
        // Every enemy met, so the encyclopedia shows their names, not the locked cards.
        for (const Enemy* enemy : menus.Context()->GetSide()->GetEnemies()) {
            CampaignStateUtility(&record).SetBool(ShowEnemiesPreviews::ShownFlag(*enemy), true);
        }
        menus.Load(UILevelsMenu::SceneName);
        UILevelsMenu& menu = menus.Find<UILevelsMenu>();
        UICampaignLevelDetailsPopup& details = menu.LevelDetails();
        Walk({{"level details", [&] { menu.Popups().ShowLevelDetailsPopup(first); }},
              {"heroic details", [&] { details.ModeToggle(LevelMode::Heroic).SetIsOn(true); }},
              {"iron details", [&] { details.ModeToggle(LevelMode::Iron).SetIsOn(true); }},
              {"map",
               [&] {
                   details.Hide();
                   menu.ShowMap();
               }},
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
