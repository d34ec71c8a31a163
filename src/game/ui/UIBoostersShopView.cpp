#include "game/ui/UIBoostersShopView.h"

#include "content/abilities/Booster.h"
#include "content/levels/Side.h"
#include "engine/i18n/Localization.h"
#include "engine/scene/SceneObject.h"
#include "game/app/AppServices.h"
#include "game/progress/CampaignProgress.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"
#include "game/world/CampaignGameContext.h"

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Vector2 EntrySize {300.0f, 300.0f};
// Measured from centre to centre, so entries 300 wide stand 30 apart.
constexpr float EntrySpacing = 330.0f;
} // namespace

UIBoostersShopView& UIBoostersShopView::Create(engine::RectTransform& area, AppServices& app)
{
    auto& view = area.GetSceneObject().AddComponent<UIBoostersShopView>();
    view._app = &app;
    // Without a side the list stays empty: no entries are built, and neither opening the shop nor
    // the buy button does anything.
    if (const Side* side = app.GetGame().GetContext()->GetSide()) {
        view._boosters.assign(side->Boosters().begin(), side->Boosters().end());
    }
    const engine::Localization& texts = app.Texts();
    // Centre of the first entry, chosen so that the row is centred on the area. Three boosters
    // give -495 + 165 = -330, so the entries stand at -330, 0 and 330.
    float x = -EntrySpacing * static_cast<float>(view._boosters.size()) / 2.0f + EntrySpacing / 2.0f;
    for (std::size_t index = 0; index < view._boosters.size(); ++index) {
        const Booster& booster = *view._boosters[index];
        GoodEntry entry;
        entry.Button = &mw::AddButton<UIBaseButton>(area, "Good_" + booster.Id(), {0.5f, 0.5f}, EntrySize, {x, 150.0f}, "");
        engine::RectTransform& rect = entry.Button->Rectangle();
        entry.Background = rect.GetSceneObject().GetComponent<engine::UiImage>();
        mw::CaptionOf(*entry.Button).SetText(booster.Title(texts));
        engine::RectTransform& icon = rect.CreateChild("Icon");
        icon.Place({0.5f, 1.0f}, {120.0f, 120.0f}, {0.0f, -20.0f});
        auto& iconImage = icon.GetSceneObject().AddComponent<engine::UiImage>();
        iconImage.SetSprite(booster.ShopIcon());
        // The icon lies on top of the button, so it must not take the taps meant for it.
        iconImage.SetRaycastTarget(false);
        mw::AddLabel(rect, "Price", {0.5f, 0.0f}, {280.0f, 60.0f}, {0.0f, 20.0f}, 40.0f).SetText("$ " + std::to_string(booster.Price()));
        entry.Stock = &mw::AddLabel(area, "Stock_" + booster.Id(), {0.5f, 0.5f}, {280.0f, 60.0f}, {x, -40.0f}, 40.0f);
        // The index is captured by value because the loop goes on changing it.
        view._subscriptions += entry.Button->OnClickEvent.Subscribe([&view, index] { view.OnItemSelected(index); });
        view._entries.push_back(entry);
        x += EntrySpacing;
    }
    view._itemTitle = &mw::AddLabel(area, "Title", {0.5f, 0.0f}, {1400.0f, 80.0f}, {0.0f, 300.0f}, 48.0f);
    view._itemDesc = &mw::AddLabel(area, "Description", {0.5f, 0.0f}, {1400.0f, 120.0f}, {0.0f, 190.0f}, 36.0f);
    view._buyButton = &mw::AddButton<UIBaseButton>(area, "Buy", {0.5f, 0.0f}, {360.0f, 110.0f}, {0.0f, 40.0f}, "SHOP_BUY");
    view._subscriptions += view._buyButton->OnClickEvent.Subscribe([&view] { view.BuySelectedItem(); });
    return view;
}

CampaignProgress& UIBoostersShopView::Record() const
{
    // Dereferences the context and its progress unchecked, so a campaign context must be set
    // before this is called.
    return *_app->GetCampaignProgress(*_app->GetGame().GetContext());
}

void UIBoostersShopView::OnEnable()
{
    if (!_entries.empty()) {
        OnItemSelected(0);
    }
}

void UIBoostersShopView::OnItemSelected(std::size_t index)
{
    if (index >= _entries.size()) {
        return;
    }
    _activeItem = index;
    for (std::size_t other = 0; other < _entries.size(); ++other) {
        _entries[other].Background->SetColor(other == index ? mw::SelectedColor : mw::ButtonColor);
    }
    const engine::Localization& texts = _app->Texts();
    _itemTitle->SetText(_boosters[index]->Title(texts));
    _itemDesc->SetText(_boosters[index]->Description(texts));
    UpdateView();
}

void UIBoostersShopView::BuySelectedItem()
{
    // The chosen index starts at 0, so with an empty list this check is what stops the access.
    if (_activeItem < _boosters.size()) {
        Record().BuyIngameGood(*_boosters[_activeItem]);
        // The result of the purchase is not looked at; reading the stock back shows the right
        // count whether or not it went through.
        UpdateView();
    }
}

void UIBoostersShopView::UpdateView()
{
    CampaignProgress& record = Record();
    for (std::size_t index = 0; index < _entries.size(); ++index) {
        _entries[index].Stock->SetText(_app->Texts().Format("SHOP_STOCK", record.GetBoosterCount(*_boosters[index])));
    }
    if (_activeItem < _boosters.size()) {
        const Booster& booster = *_boosters[_activeItem];
        mw::ShowAvailable(*_buyButton, record.GetCurrencyBalanceValue(*booster.Currency()) >= booster.Price());
    }
}

} // namespace gridhold
