/*
 * Picks the towers that are due to be announced and builds the cards that announce them. Create
 * lays out a fixed number of cards and keeps their images and labels in parallel vectors, one
 * entry per card. CheckNewTowers hands one or two towers to the popup manager, and the record made
 * there comes back to ApplyParameters, which fills the cards.
 */
#include "game/ui/UINewTowerPopup.h"

#include "content/units/Unit.h"
#include "game/progress/CampaignProgress.h"
#include "game/progress/CampaignStateUtility.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"
#include "game/ui/UIPopupManager.h"

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Vector2 CardSize {560.0f, 620.0f};
} // namespace

UINewTowerPopup& UINewTowerPopup::Create(engine::RectTransform& parent, const engine::Localization& texts, int cards)
{
    // A card takes 600 units, its own 560 and a gap of 40, and 80 are added for the margins: one
    // card gives a width of 680, two give 1280.
    const float width = static_cast<float>(cards) * (CardSize.x + 40.0f) + 80.0f;
    engine::RectTransform& rect = mw::AddPanel(parent, cards == 1 ? "NewTowerPopup" : "NewTowersPopup", {0.5f, 0.5f},
                                               {width, 900.0f}, {}, mw::PanelColor);
    auto& popup = rect.GetSceneObject().AddComponent<UINewTowerPopup>();
    // Only the address is kept and read again at each showing, so the texts must outlive the
    // popup.
    popup._texts = &texts;
    mw::AddLabel(rect, "Title", {0.5f, 1.0f}, {width - 80.0f, 90.0f}, {0.0f, -40.0f}, 60.0f, "MENU_NEW_TOWER");
    // The row is centred on the panel: two cards get the offsets -300 and 300, a single card gets
    // 0.
    float x = -(static_cast<float>(cards) - 1.0f) * (CardSize.x + 40.0f) / 2.0f;
    for (int card = 0; card < cards; ++card) {
        engine::RectTransform& view = mw::AddPanel(rect, "Card_" + std::to_string(card), {0.5f, 0.5f}, CardSize, {x, 10.0f},
                                                   {0.09f, 0.13f, 0.17f, 1.0f});
        engine::RectTransform& preview = view.CreateChild("Preview");
        preview.Place({0.5f, 1.0f}, {220.0f, 220.0f}, {0.0f, -30.0f});
        popup._previews.push_back(&preview.GetSceneObject().AddComponent<engine::UiImage>());
        popup._titles.push_back(&mw::AddLabel(view, "Name", {0.5f, 0.5f}, {520.0f, 70.0f}, {0.0f, 20.0f}, 48.0f));
        popup._descriptions.push_back(&mw::AddLabel(view, "Description", {0.5f, 0.0f}, {520.0f, 220.0f}, {0.0f, 20.0f}, 34.0f));
        x += CardSize.x + 40.0f;
    }
    auto& close = mw::AddButton<UIBaseButton>(rect, "Close", {0.5f, 0.0f}, {360.0f, 110.0f}, {0.0f, 30.0f}, "MENU_OK");
    popup._subscriptions += close.OnClickEvent.Subscribe([&popup] { popup.Hide(); });
    return popup;
}

void UINewTowerPopup::ApplyParameters()
{
    const auto* parameters = dynamic_cast<const NewTowerPopupParameters*>(Parameters());
    if (parameters == nullptr) {
        return;
    }
    // Stops at the shorter list, so surplus units are left out and surplus cards keep their former
    // content.
    for (std::size_t card = 0; card < _titles.size() && card < parameters->Units.size(); ++card) {
        const Unit& unit = *parameters->Units[card];
        _previews[card]->SetSprite(unit.PreviewImage());
        _titles[card]->SetText(unit.LocalizedName(*_texts));
        _descriptions[card]->SetText(unit.LocalizedDeployDescription(*_texts));
    }
}

void UINewTowerPopup::CheckNewTowers(CampaignProgress& record, const std::vector<const Unit*>& towers, UIPopupManager& popups)
{
    CampaignStateUtility flags(&record);
    std::vector<const Unit*> fresh;
    for (const Unit* tower : towers) {
        const CampaignLevel* level = tower->UnlockWithLevel() ? tower->TargetLevel() : nullptr;
        // The flag is consulted last, so a tower whose level is not in the Opened state never
        // reaches ProcessBool and can still be announced later.
        if (level != nullptr && record.GetLevelState(*level) == LevelState::Opened
            && !flags.ProcessBool(ShownKeyPrefix + tower->Id(), false)) {
            fresh.push_back(tower);
        }
    }
    if (fresh.size() == 1) {
        popups.ShowNewTowerPopup(*fresh.front());
    } else if (fresh.size() == 2) {
        popups.ShowNewTowersPopup(*fresh[0], *fresh[1]);
    }
}

} // namespace gridhold
