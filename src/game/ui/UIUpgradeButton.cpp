#include "game/ui/UIUpgradeButton.h"

#include "content/research/IUpgradeTreeElement.h"
#include "engine/ui/UiButton.h"
#include "game/progress/CampaignProgress.h"
#include "game/ui/MenuWidgets.h"

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr engine::Color ResearchedColor {0.25f, 0.6f, 0.35f, 1.0f};
constexpr engine::Color DimmedColor {0.5f, 0.5f, 0.5f, 1.0f};
} // namespace

UIUpgradeButton& UIUpgradeButton::Create(engine::RectTransform& panel, const IUpgradable& item, const IUpgradeTreeElement& upgrade,
                                         engine::Vector2 position)
{
    engine::RectTransform& rect = mw::AddPanel(panel, "UpgradeButton_" + upgrade.GetId(), {0.5f, 0.5f}, {Size, Size}, position,
                                               mw::ButtonColor);
    auto& button = rect.GetSceneObject().AddComponent<UIUpgradeButton>();
    button.SetActionId(upgrade.GetId(), false);
    button._item = &item;
    button._upgrade = &upgrade;
    button._background = rect.GetSceneObject().GetComponent<engine::UiImage>();
    if (!upgrade.GetSprite().empty()) {
        engine::RectTransform& icon = rect.CreateChild("Icon");
        icon.Place({0.5f, 0.5f}, {100.0f, 100.0f}, {0.0f, 20.0f});
        auto& image = icon.GetSceneObject().AddComponent<engine::UiImage>();
        image.SetSprite(upgrade.GetSprite());
        image.SetRaycastTarget(false);
    }
    button._priceLabel = &mw::AddLabel(rect, "Price", {0.5f, 0.0f}, {Size, 50.0f}, {0.0f, 10.0f}, 34.0f);
    // A short word: the button is narrow, the description says it in full.
    button._nameLabel =
        &mw::AddLabel(rect, "Researched", {0.5f, 0.0f}, {Size, 50.0f}, {0.0f, 10.0f}, 30.0f, "HANGAR_RESEARCHED_MARK");
    return button;
}

bool UIUpgradeButton::IsUpgradeUnlocked(const CampaignProgress& record) const
{
    for (const UIUpgradeButton* parent : _parents) {
        if (record.GetUpgradeState(*parent->_item, *parent->_upgrade) != UpgradeState::Opened) {
            return false;
        }
    }
    return true;
}

void UIUpgradeButton::UpdateView(const CampaignProgress& record)
{
    if (_fullyLocked) {
        return;
    }
    _opened = record.GetUpgradeState(*_item, *_upgrade) == UpgradeState::Opened;
    _dimmed = !_opened && !IsUpgradeUnlocked(record);
    _priceLabel->GetSceneObject().SetActive(!_opened);
    _priceLabel->SetText(std::to_string(_upgrade->GetPrice()));
    _nameLabel->GetSceneObject().SetActive(_opened);
    // Runs last because it picks the colour from the flags set above; passing the stored value
    // keeps the selection.
    SetSelected(_selected);
}

void UIUpgradeButton::SetSelected(bool selected)
{
    _selected = selected;
    if (_fullyLocked) {
        return;
    }
    // The first match wins: a selected tile shows the selection colour even when researched or
    // dimmed.
    _background->SetColor(selected ? mw::SelectedColor : _opened ? ResearchedColor : _dimmed ? DimmedColor : mw::ButtonColor);
}

void UIUpgradeButton::SetFullyLocked()
{
    _fullyLocked = true;
    Button().SetInteractable(false);
    _background->SetColor(mw::LockedColor);
    _priceLabel->GetSceneObject().SetActive(false);
    _nameLabel->GetSceneObject().SetActive(false);
}

void UIUpgradeButton::PlaySFX()
{
    if (!_selected) {
        UIBaseButton::PlaySFX();
    }
}

void UIUpgradeButton::OnClickInner()
{
    OnUpgradeSelected.Raise(*this);
}

} // namespace gridhold
