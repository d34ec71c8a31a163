#include "game/ui/UIEncyclopediaView.h"

#include "content/ContentDatabase.h"
#include "content/abilities/Ability.h"
#include "content/enemies/Enemy.h"
#include "content/levels/Side.h"
#include "content/texts/EncyclopediaTipsSettings.h"
#include "content/units/Unit.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignProgress.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UIToggle.h"
#include "game/waves/ShowEnemiesPreviews.h"
#include "game/world/CampaignGameContext.h"

#include <fmt/format.h>

namespace gridhold {

namespace mw = menu_widgets;

namespace {
enum Page : std::size_t { TowersPage = 0, EnemiesPage = 1, TipsPage = 2 };
constexpr engine::Vector2 TabSize {300.0f, mw::ButtonHeight};
// Wide enough for the longest single word of an enemy's name ("Транспортный" at 30 units).
constexpr engine::Vector2 EnemyCell {250.0f, 190.0f};
constexpr float EnemyCellGap = 20.0f;
// The towers and the abilities stand in two columns left of the details, which begin 980 units
// in on the narrowest screens: one column of both runs off the bottom of a wide screen.
constexpr engine::Vector2 ListItem {440.0f, 84.0f};
constexpr float ListStep = 96.0f;
constexpr float TowersColumn = 40.0f;
constexpr float AbilitiesColumn = TowersColumn + ListItem.x + 20.0f;
} // namespace

UIEncyclopediaView& UIEncyclopediaView::Create(engine::RectTransform& area, AppServices& app)
{
    auto& view = area.GetSceneObject().AddComponent<UIEncyclopediaView>();
    // Set before the pages are built, because the Build methods read the game, the texts and the
    // record through it.
    view._app = &app;
    // The order must match the Page values, since the position in this array becomes the page
    // index.
    const std::array<const char*, 3> tabs {"ENCYCLOPEDIA_TOWERS", "ENCYCLOPEDIA_ENEMIES", "ENCYCLOPEDIA_TIPS"};
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        auto& tab = mw::AddButton<UIToggle>(area, "Tab_" + std::to_string(index), {0.0f, 1.0f}, TabSize,
                                            {20.0f + static_cast<float>(index) * 320.0f, -20.0f}, tabs[index]);
        tab.SetView(tab.GetSceneObject().GetComponent<engine::UiImage>(), {mw::ButtonColor, {}}, {mw::SelectedColor, {}},
                    {mw::LockedColor, {}});
        tab.SetToggleGroup(&view._tabGroup);
        // The index is captured by value, as the loop variable is gone by the time a tab is
        // chosen. A tab turning off is ignored: the one turning on switches the pages.
        view._subscriptions += tab.OnToggleChanged.Subscribe([&view, index](bool on, UIToggle&) {
            if (on) {
                view.ShowPage(index);
            }
        });
        view._pageTabs.push_back(&tab);
        engine::RectTransform& page = area.CreateChild(std::string("Page_") + tabs[index]);
        page.Stretch(0.0f, 0.0f, 0.0f, 140.0f);
        view._pages.push_back(&page.GetSceneObject());
    }
    auto page = [&view](std::size_t index) -> engine::RectTransform& { return *view._pages[index]->GetComponent<engine::RectTransform>(); };
    view.BuildTowers(page(TowersPage));
    view.BuildEnemies(page(EnemiesPage));
    view.BuildTips(page(TipsPage));
    return view;
}

// Appends to both details vectors, so a panel's index is the order of the calls: towers first
// gives 0, enemies second gives 1, as ShowDetails expects.
void UIEncyclopediaView::AddDetails(engine::RectTransform& page)
{
    engine::RectTransform& panel = mw::AddPanel(page, "Details", {1.0f, 0.5f}, {900.0f, 760.0f}, {-40.0f, 0.0f}, mw::PanelColor);
    _detailTitles.push_back(&mw::AddLabel(panel, "Title", {0.5f, 1.0f}, {840.0f, 100.0f}, {0.0f, -30.0f}, 56.0f));
    _detailTexts.push_back(&mw::AddLabel(panel, "Text", {0.5f, 1.0f}, {840.0f, 560.0f}, {0.0f, -150.0f}, 38.0f));
}

void UIEncyclopediaView::ShowDetails(std::size_t page, const std::string& title, const std::string& text)
{
    _detailTitles[page]->SetText(title);
    _detailTexts[page]->SetText(text);
}

// Items of one group share a UIToggleGroup, and `show` runs only when the toggle turns on. A
// locked item shows the locked caption in place of its title, so the name is not given away.
UIToggle& UIEncyclopediaView::AddItem(engine::RectTransform& parent, const std::string& name, const std::string& title,
                                      engine::Vector2 position, engine::Vector2 size, bool locked, UIToggleGroup& group,
                                      std::function<void()> show)
{
    auto& toggle = mw::AddButton<UIToggle>(parent, name, {0.0f, 1.0f}, size, position, "");
    if (locked) {
        mw::CaptionOf(toggle).SetKey("MENU_LOCKED");
    } else {
        mw::CaptionOf(toggle).SetText(title);
    }
    toggle.SetView(toggle.GetSceneObject().GetComponent<engine::UiImage>(), {mw::ButtonColor, {}}, {mw::SelectedColor, {}},
                   {mw::LockedColor, {}});
    toggle.SetToggleGroup(&group);
    toggle.SetInteractable(!locked);
    _subscriptions += toggle.OnToggleChanged.Subscribe([show = std::move(show)](bool on, UIToggle&) {
        if (on) {
            show();
        }
    });
    return toggle;
}

void UIEncyclopediaView::BuildTowers(engine::RectTransform& page)
{
    AddDetails(page);
    const auto context = _app->GetGame().GetContext();
    const Side* side = context->GetSide();
    if (side == nullptr) {
        return;
    }
    const engine::Localization& texts = _app->Texts();
    CampaignProgress& record = *_app->GetCampaignProgress(*context);
    float y = -30.0f;
    for (const Unit* unit : side->DefenseUnits()) {
        const bool locked = record.GetItemState(*unit) != ItemState::Opened;
        _towerToggles.push_back(&AddItem(page, "Tower_" + unit->Id(), unit->LocalizedEncyclopediaName(texts), {TowersColumn, y},
                                         ListItem, locked, _towerGroup, [this, unit, &texts] {
                                             ShowDetails(TowersPage, unit->LocalizedName(texts),
                                                         unit->LocalizedEncyclopediaDescription(texts));
                                         }));
        y -= ListStep;
    }
    // Abilities are never locked here.
    y = -30.0f;
    for (const Ability* ability : side->SpecialUnits()) {
        _towerToggles.push_back(&AddItem(page, "Ability_" + ability->Id(), ability->LocalizedEncyclopediaName(texts),
                                         {AbilitiesColumn, y}, ListItem, false, _towerGroup, [this, ability, &texts] {
                                             ShowDetails(TowersPage, ability->LocalizedEncyclopediaName(texts),
                                                         ability->LocalizedEncyclopediaDescription(texts));
                                         }));
        y -= ListStep;
    }
}

void UIEncyclopediaView::BuildEnemies(engine::RectTransform& page)
{
    AddDetails(page);
    const auto context = _app->GetGame().GetContext();
    const Side* side = context->GetSide();
    const engine::Localization& texts = _app->Texts();
    CampaignStateUtility flags(_app->GetCampaignProgress(*context));
    const std::vector<const Enemy*> enemies = side != nullptr ? side->GetEnemies() : std::vector<const Enemy*> {};
    for (std::size_t index = 0; index < enemies.size(); ++index) {
        const std::size_t pageIndex = index / EnemiesPerPage;
        if (pageIndex >= _enemyPages.size()) {
            engine::RectTransform& grid = page.CreateChild("Enemies_" + std::to_string(pageIndex));
            grid.Stretch();
            _enemyPages.push_back(&grid.GetSceneObject());
        }
        const Enemy* enemy = enemies[index];
        const std::size_t cell = index % EnemiesPerPage;
        const engine::Vector2 position {40.0f + static_cast<float>(cell % 3) * (EnemyCell.x + EnemyCellGap),
                                        -30.0f - static_cast<float>(cell / 3) * (EnemyCell.y + EnemyCellGap)};
        const bool locked = !flags.GetBool(ShowEnemiesPreviews::ShownFlag(*enemy), false);
        UIToggle& toggle = AddItem(*_enemyPages.back()->GetComponent<engine::RectTransform>(), "Enemy_" + enemy->Id(),
                                   enemy->LocalizedEncyclopediaName(texts), position, EnemyCell, locked, _enemyGroup,
                                   [this, enemy, &texts] {
                                       ShowDetails(EnemiesPage, enemy->LocalizedEncyclopediaName(texts),
                                                   enemy->LocalizedEncyclopediaDescription(texts) + "\n\n"
                                                       + enemy->LocalizedSpecDescription(texts));
                                   });
        mw::CaptionOf(toggle).SetFontSize(30.0f);
        _enemyToggles.push_back(&toggle);
    }
    _enemyIndicator = &mw::AddLabel(page, "PageIndicator", {0.0f, 0.0f}, {200.0f, mw::ButtonHeight}, {250.0f, 30.0f}, 44.0f);
    auto& previous = mw::AddButton<UIBaseButton>(page, "PrevPage", {0.0f, 0.0f}, {180.0f, mw::ButtonHeight}, {40.0f, 30.0f}, "MENU_PREV");
    auto& next = mw::AddButton<UIBaseButton>(page, "NextPage", {0.0f, 0.0f}, {180.0f, mw::ButtonHeight}, {470.0f, 30.0f}, "MENU_NEXT");
    _subscriptions += previous.OnClickEvent.Subscribe([this] { PrevEnemyPage(); });
    _subscriptions += next.OnClickEvent.Subscribe([this] { NextEnemyPage(); });
    SelectEnemyPage(0);
}

void UIEncyclopediaView::BuildTips(engine::RectTransform& page)
{
    engine::RectTransform& panel = mw::AddPanel(page, "Tip", {0.5f, 0.5f}, {1400.0f, 500.0f}, {0.0f, 80.0f}, mw::PanelColor);
    _tipText = &mw::AddLabel(panel, "Text", {0.5f, 0.5f}, {1300.0f, 440.0f}, {}, 48.0f);
    _tipIndicator = &mw::AddLabel(page, "TipIndicator", {0.5f, 0.0f}, {300.0f, mw::ButtonHeight}, {0.0f, 120.0f}, 44.0f);
    auto& previous = mw::AddButton<UIBaseButton>(page, "PrevTip", {0.5f, 0.0f}, {240.0f, mw::ButtonHeight}, {-320.0f, 120.0f}, "MENU_PREV");
    auto& next = mw::AddButton<UIBaseButton>(page, "NextTip", {0.5f, 0.0f}, {240.0f, mw::ButtonHeight}, {320.0f, 120.0f}, "MENU_NEXT");
    _subscriptions += previous.OnClickEvent.Subscribe([this] { PrevTip(); });
    _subscriptions += next.OnClickEvent.Subscribe([this] { NextTip(); });
}

void UIEncyclopediaView::OnEnable()
{
    // There are no tabs until Create has added them, so an enabling before that does nothing.
    if (!_pageTabs.empty()) {
        _pageTabs.front()->SetIsOn(true);
        // Called directly too, so the page is reset even if the tab was already on and reports no
        // change.
        ShowPage(TowersPage);
    }
}

void UIEncyclopediaView::ShowPage(std::size_t page)
{
    for (std::size_t index = 0; index < _pages.size(); ++index) {
        _pages[index]->SetActive(index == page);
    }
    // A page starts on its first item; a locked one keeps what was shown last.
    if (page == TowersPage && !_towerToggles.empty()) {
        _towerToggles.front()->SetIsOn(true);
    } else if (page == EnemiesPage) {
        // Back to the first grid before the first enemy is chosen, as that enemy's toggle lies on
        // it.
        SelectEnemyPage(0);
        if (!_enemyToggles.empty()) {
            _enemyToggles.front()->SetIsOn(true);
        }
    } else if (page == TipsPage) {
        _currentTip = 0;
        ShowTip();
    }
}

// A page past the end is ignored, which is what stops NextEnemyPage at the last page;
// PrevEnemyPage stops at 0 by itself. With no enemies, even page 0 is out of range.
void UIEncyclopediaView::SelectEnemyPage(std::size_t page)
{
    if (page >= _enemyPages.size()) {
        return;
    }
    _enemyPage = page;
    for (std::size_t index = 0; index < _enemyPages.size(); ++index) {
        _enemyPages[index]->SetActive(index == page);
    }
    _enemyIndicator->SetText(fmt::format("{}/{}", page + 1, _enemyPages.size()));
}

void UIEncyclopediaView::PrevTip()
{
    const int count = _app->Content().GetEncyclopediaTipsSettings().TipsCount();
    // Unlike the enemy pages, the tips wrap around. Adding count keeps the dividend from going
    // negative: with 5 tips, going back from 0 gives (0 + 5 - 1) % 5 = 4. The test for 0 avoids a
    // division by zero.
    _currentTip = count == 0 ? 0 : (_currentTip + count - 1) % count;
    ShowTip();
}

void UIEncyclopediaView::NextTip()
{
    const int count = _app->Content().GetEncyclopediaTipsSettings().TipsCount();
    _currentTip = count == 0 ? 0 : (_currentTip + 1) % count;
    ShowTip();
}

void UIEncyclopediaView::ShowTip()
{
    const EncyclopediaTipsSettings& tips = _app->Content().GetEncyclopediaTipsSettings();
    _tipText->SetText(tips.GetTip(_currentTip, _app->Texts()));
    // Tips count from 0 inside and from 1 on screen; an empty list reads "0/0".
    _tipIndicator->SetText(fmt::format("{}/{}", tips.TipsCount() == 0 ? 0 : _currentTip + 1, tips.TipsCount()));
}

} // namespace gridhold
