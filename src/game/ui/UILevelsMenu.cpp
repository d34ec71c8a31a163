#include "game/ui/UILevelsMenu.h"

#include "content/abilities/CurrencyInfo.h"
#include "content/levels/CampaignInfo.h"
#include "content/levels/CampaignLevel.h"
#include "content/levels/Side.h"
#include "engine/core/Log.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiScrollView.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignProgress.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/shell/SceneLoader.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIAwardsView.h"
#include "game/ui/UIBackNavigation.h"
#include "game/ui/UIBalanceLabel.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UIBoostersShopView.h"
#include "game/ui/UICampaignLevelButton.h"
#include "game/ui/UICampaignLevelDetailsPopup.h"
#include "game/ui/UIEncyclopediaView.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UINewTowerPopup.h"
#include "game/ui/UIPopupManager.h"
#include "game/ui/UIUpgradeView.h"
#include "game/world/CampaignGameContext.h"

#include <algorithm>
#include <map>

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Color Background {0.16f, 0.24f, 0.17f, 1.0f};
constexpr float TopBarHeight = 140.0f;
// The map's levels, left to right, this far apart and swinging up and down.
constexpr float LevelSpacing = 420.0f;
// The least space left before the first level and after the last one.
constexpr float MapMargin = 260.0f;
constexpr float LevelSwing = 150.0f;
} // namespace

UILevelsMenu::UILevelsMenu(const MenuServices& services) : _services(services) {}

UILevelsMenu::~UILevelsMenu() = default;

UILevelsMenu& UILevelsMenu::Build(engine::Scene& scene, const MenuServices& services)
{
    AppServices& app = *services.App;
    engine::SceneObject& root = scene.CreateObject("LevelsMenu");
    auto& menu = root.AddComponent<UILevelsMenu>(services);
    auto& canvas = scene.CreateObject("LevelsMenuCanvas").AddComponent<engine::UiCanvas>();
    canvas.SetLocalization(&app.Texts());
    canvas.GetSceneObject().AddComponent<engine::UiImage>().SetColor(Background);
    CampaignProgress& record = *app.GetCampaignProgress(*app.GetGame().GetContext());

    auto& popups = scene.CreateObject("Popups").AddComponent<UIPopupManager>();
    popups.Build(app.Texts());
    menu._popups = &popups;
    menu._details = &UICampaignLevelDetailsPopup::Create(popups.Canvas(), app);
    popups.SetLevelDetailsPopup(*menu._details);
    popups.SetNewTowerPopups(UINewTowerPopup::Create(popups.Canvas(), app.Texts(), 1), UINewTowerPopup::Create(popups.Canvas(), app.Texts(), 2));

    menu.BuildMap(canvas, record);
    // The map fills the whole screen; the other screens keep clear of a long phone's cut-outs.
    engine::RectTransform& safe = canvas.CreateChild("Safe");
    safe.GetSceneObject().AddComponent<engine::SafeAreaFitter>();
    menu._hangar = &UIUpgradeView::Create(menu.AddCanvas(safe, "Hangar"), app, popups);
    menu._hangarCanvas = &menu._hangar->GetSceneObject();
    menu._shop = &UIBoostersShopView::Create(menu.AddCanvas(safe, "Shop"), app);
    menu._shopCanvas = &menu._shop->GetSceneObject();
    menu._encyclopedia = &UIEncyclopediaView::Create(menu.AddCanvas(safe, "Encyclopedia"), app);
    menu._encyclopediaCanvas = &menu._encyclopedia->GetSceneObject();
    menu._awardsCanvas = &UIAwardsView::Create(menu.AddCanvas(safe, "Awards"), app).GetSceneObject();
    menu.BuildTopBar(canvas, record);
    menu.SetActiveCanvas(*menu._mapCanvas, *menu._mapCanvas);
    menu._hangarCanvas->SetActive(false);
    menu._shopCanvas->SetActive(false);
    menu._encyclopediaCanvas->SetActive(false);
    menu._awardsCanvas->SetActive(false);
    root.AddComponent<UIBackNavigation>(popups, menu, services.Quit);
    return menu;
}

// Makes a page that fills the canvas except for a strip as high as the top bar, so that the pages
// and the bar do not overlap.
engine::RectTransform& UILevelsMenu::AddCanvas(engine::RectTransform& canvas, const char* name)
{
    engine::RectTransform& rect = canvas.CreateChild(name);
    rect.Stretch(0.0f, 0.0f, 0.0f, TopBarHeight);
    return rect;
}

void UILevelsMenu::BuildTopBar(engine::RectTransform& canvas, CampaignProgress& record)
{
    engine::RectTransform& bar = canvas.CreateChild("TopBar");
    bar.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    bar.SetPivot({0.5f, 1.0f});
    bar.SetSizeDelta({0.0f, TopBarHeight});
    bar.GetSceneObject().AddComponent<engine::UiImage>().SetColor({0.07f, 0.1f, 0.13f, 0.95f});
    // The bar spans the screen; what it holds keeps clear of a long phone's cut-outs.
    engine::RectTransform& row = bar.CreateChild("Safe");
    row.GetSceneObject().AddComponent<engine::SafeAreaFitter>();
    auto& back = mw::AddButton<UIBaseButton>(row, "Back", {0.0f, 0.5f}, {240.0f, mw::ButtonHeight}, {30.0f, 0.0f}, "MENU_BACK");
    _subscriptions += back.OnClickEvent.Subscribe([this] {
        SceneLoader::Instance(GetEngine()).LoadLevel(UIMainMenu::SceneName, false, false);
    });
    const struct {
        const char* Name;
        const char* Key;
        const char* ActionId;
        void (UILevelsMenu::*Show)();
    } tabs[] {{"MapTab", "MENU_MAP", "ui_goto_map", &UILevelsMenu::ShowMap},
              {"HangarTab", "MENU_HANGAR", "ui_goto_hangar", &UILevelsMenu::ShowHangar},
              {"ShopTab", "MENU_SHOP", "ui_goto_shop", &UILevelsMenu::ShowShop},
              {"EncyclopediaTab", "MENU_ENCYCLOPEDIA", "ui_goto_encyclopedia", &UILevelsMenu::ShowEncyclopedia},
              {"AwardsTab", "MENU_AWARDS", "ui_goto_awards", &UILevelsMenu::ShowAwards}};
    // Five tabs share the bar with the balances, up to the balances' captions: the tabs are as
    // wide as that room allows and their captions a little smaller, so that the longest of them
    // ("Encyclopedia") keeps a margin in both languages.
    constexpr float TabWidth = 250.0f;
    constexpr float TabGap = 8.0f;
    float x = 290.0f;
    for (const auto& tab : tabs) {
        auto& button = mw::AddButton<UIBaseButton>(row, tab.Name, {0.0f, 0.5f}, {TabWidth, mw::ButtonHeight}, {x, 0.0f}, tab.Key);
        button.SetActionId(tab.ActionId, true);
        mw::CaptionOf(button).SetFontSize(32.0f);
        _subscriptions += button.OnClickEvent.Subscribe([this, show = tab.Show] { (this->*show)(); });
        x += TabWidth + TabGap;
    }
    // The shop sells for coins, which the Hardcore campaign keeps out of sight.
    const bool hardcore = _services.App->GetGame().GetContext()->GetCampaignMode() == CampaignMode::Hardcore;
    row.GetSceneObject().FindChild("ShopTab")->SetActive(!hardcore);

    const CampaignInfo& campaign = *record.GetCampaign();
    const CampaignLevel* first = campaign.Levels().empty() ? nullptr : campaign.Levels().front();
    const std::string currency = first != nullptr && first->RewardCurrency() != nullptr ? first->RewardCurrency()->Id() : "";
    // The balances stand in two rows at the right end: caption, then the figure.
    const auto addBalance = [&](const char* name, const char* key, const std::string& currencyId, float y) {
        mw::AddLabel(row, std::string(name) + "Caption", {1.0f, 0.5f}, {200.0f, 60.0f}, {-170.0f, y}, 34.0f, key)
            .SetAlignment(engine::UiText::HorizontalAlignment::Right);
        engine::UiText& value = mw::AddLabel(row, name, {1.0f, 0.5f}, {130.0f, 60.0f}, {-30.0f, y}, 44.0f);
        value.SetAlignment(engine::UiText::HorizontalAlignment::Right);
        value.GetSceneObject().AddComponent<UIBalanceLabel>(value, record, currencyId);
    };
    addBalance("ResearchPoints", "MENU_RESEARCH_POINTS", "", 32.0f);
    if (!currency.empty()) {
        addBalance("Coins", "MENU_COINS", currency, -32.0f);
        row.GetSceneObject().FindChild("Coins")->SetActive(!hardcore);
        row.GetSceneObject().FindChild("CoinsCaption")->SetActive(!hardcore);
    }
}

// Creates the buttons in the order of the campaign's levels, then goes over them again for their
// state, their connections and their opening. The connections need a pass of their own because a
// child level may come later in the list than its parent, and its button must exist before it can
// be linked.
void UILevelsMenu::BuildMap(engine::RectTransform& canvas, CampaignProgress& record)
{
    engine::RectTransform& map = AddCanvas(canvas, "Map");
    _mapCanvas = &map.GetSceneObject();
    _viewport = &map.CreateChild("Viewport");
    _viewport->Stretch();
    _viewport->GetSceneObject().AddComponent<engine::UiImage>().SetColor({0.2f, 0.3f, 0.2f, 1.0f});
    _scroll = &_viewport->GetSceneObject().AddComponent<engine::UiScrollView>();
    _content = &_viewport->CreateChild("Content");
    const CampaignInfo& campaign = *record.GetCampaign();
    // There is one gap fewer than there are levels: ten levels give 2 * 260 + 420 * 9 = 4300, with
    // the last button at 4040 and 260 left after it. The inner max counts an empty campaign as one
    // level, so that the unsigned subtraction cannot wrap around. The outer max keeps a short map
    // at least as wide as the canvas's reference width.
    const float width = std::max(engine::UiCanvas::ReferenceWidth,
                                 2.0f * MapMargin + LevelSpacing * static_cast<float>(std::max<std::size_t>(campaign.Levels().size(), 1) - 1));
    // The content is tied to the viewport's left edge and pivots there, so its width extends to
    // the right, while its height follows the viewport.
    _content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    _content->SetPivot({0.0f, 0.5f});
    _content->SetSizeDelta({width, 0.0f});
    _scroll->SetContent(_content);
    engine::RectTransform& lines = _content->CreateChild("Lines");
    lines.Stretch();

    std::map<const CampaignLevel*, UICampaignLevelButton*> byLevel;
    float x = MapMargin;
    float swing = LevelSwing;
    for (const CampaignLevel* level : campaign.Levels()) {
        UICampaignLevelButton& button = UICampaignLevelButton::Create(*_content, *level, {x, swing});
        button.SetPopups(*_popups);
        byLevel[level] = &button;
        _buttons.push_back(&button);
        x += LevelSpacing;
        swing = -swing;
    }
    for (UICampaignLevelButton* button : _buttons) {
        button->UpdateView(record);
    }
    for (UICampaignLevelButton* button : _buttons) {
        for (const CampaignLevel* child : button->TargetLevel().ChildLevels()) {
            // A child that is not among this campaign's levels has no button. Its connection is
            // logged and left out, and the rest of the map is still built.
            if (const auto found = byLevel.find(child); found != byLevel.end()) {
                button->AddChild(*found->second, lines);
            } else {
                engine::Log::Error("There is no button with target child level!");
            }
        }
    }
    CampaignStateUtility flags(&record);
    for (UICampaignLevelButton* button : _buttons) {
        const CampaignLevel& level = button->TargetLevel();
        // The key is the prefix joined to the level's id, so the flag is kept per level: an id of
        // "7" would give "WasLevelAnimated7". An opened level whose flag is already true skips
        // OpenLevel.
        if (record.GetLevelState(level) == LevelState::Opened && !flags.ProcessBool(LevelAnimatedKeyPrefix + level.Id(), false)) {
            button->OpenLevel();
        }
    }
}

void UILevelsMenu::OnStart()
{
    // The map opens on the level to play next.
    for (const UICampaignLevelButton* button : _buttons) {
        if (button->IsFlashing()) {
            // Each call overwrites the scroll position, so if several buttons flash, the last one
            // in level order decides. If none does, the map is not moved.
            CheckFocus(*button);
        }
    }
    // The two routines run independently: the message waits for one frame, the tower check for
    // CheckDelay seconds.
    StartRoutine(ShowCompleteMessage());
    StartRoutine(CheckNewTowers());
}

engine::Routine UILevelsMenu::CheckNewTowers()
{
    co_await engine::WaitRealSeconds(UINewTowerPopup::CheckDelay);
    AppServices& app = *_services.App;
    const auto context = app.GetGame().GetContext();
    // The context and the record are fetched after the wait, so the check works on their state at
    // that moment. Without a record or a side the routine ends without a popup.
    if (CampaignProgress* record = app.GetCampaignProgress(*context); record != nullptr && context->GetSide() != nullptr) {
        UINewTowerPopup::CheckNewTowers(*record, context->GetSide()->DefenseUnits(), *_popups);
    }
}

void UILevelsMenu::CheckFocus(const UICampaignLevelButton& button)
{
    const float content = _content->GetSize().x;
    const float viewport = _viewport->GetSize().x;
    // When the whole map fits into the viewport there is nothing to scroll, and the divisor below
    // would be zero or negative.
    if (content <= viewport) {
        return;
    }
    const float x = button.Rectangle().GetAnchoredPosition().x;
    // The view's left edge belongs half a viewport before the button, and the scroll range is the
    // content's width minus the viewport's. With a content of 4300 and a viewport of 1900, a
    // button at 1940 gives 990 / 2400 = 0.4125. A button at 260 gives a negative share and one at
    // 4040 a share above 1. The clamp stops the map at its ends, so buttons near them are not
    // centred.
    _scroll->SetNormalizedPosition(std::clamp((x - viewport / 2.0f) / (content - viewport), 0.0f, 1.0f));
}

engine::Routine UILevelsMenu::ShowCompleteMessage()
{
    co_await engine::NextFrame {};
    AppServices& app = *_services.App;
    CampaignProgress* record = app.GetCampaignProgress(*app.GetGame().GetContext());
    // A missing record counts like an unfinished campaign: no message.
    if (record == nullptr || !record->IsCampaignCompleted()) {
        co_return;
    }
    CampaignStateUtility flags(record);
    if (flags.ProcessBool(CompleteMessageShownKey, false)) {
        co_return;
    }
    const CampaignInfo& campaign = *record->GetCampaign();
    _popups->ShowMessagePopup(campaign.CampaignCompleteTitleLocalized(app.Texts()), campaign.CampaignCompleteMessageLocalized(app.Texts()));
}

void UILevelsMenu::ShowMap()
{
    ShowCanvas(*_mapCanvas, *_mapCanvas);
}

void UILevelsMenu::ShowHangar()
{
    ShowCanvas(*_hangarCanvas, *_hangarCanvas);
}

void UILevelsMenu::ShowShop()
{
    ShowCanvas(*_shopCanvas, *_shopCanvas);
}

void UILevelsMenu::ShowEncyclopedia()
{
    ShowCanvas(*_encyclopediaCanvas, *_encyclopediaCanvas);
}

void UILevelsMenu::ShowAwards()
{
    ShowCanvas(*_awardsCanvas, *_awardsCanvas);
}

// Back leads from the other pages to the map first, and from the map to the main menu. The result
// is true either way, even when ShowMap is ignored because a fade is still running.
bool UILevelsMenu::GoBack()
{
    if (ActiveCanvas() != _mapCanvas) {
        ShowMap();
    } else {
        SceneLoader::Instance(GetEngine()).LoadLevel(UIMainMenu::SceneName, false, false);
    }
    return true;
}

} // namespace gridhold
