#include "game/ui/UISelectionButton.h"

#include "game/ui/MenuWidgets.h"
#include "game/ui/UIPopupTip.h"

#include <utility>

namespace gridhold {

namespace mw = menu_widgets;

namespace {
constexpr float Width = 900.0f;
// The lock badge stands this far in from the right end; a locked item's title keeps left of it.
constexpr float LockerInset = 90.0f;
constexpr float LockerWidth = 160.0f;
} // namespace

UISelectionButton& UISelectionButton::Create(engine::RectTransform& parent, int index)
{
    auto& button = mw::AddButton<UISelectionButton>(parent, "Item_" + std::to_string(index), {0.5f, 1.0f},
                                                    {Width, mw::ButtonHeight}, {}, "");
    button._titleLabel = &mw::CaptionOf(button);
    engine::RectTransform& rect = button.Rectangle();
    engine::UiText& locker =
        mw::AddLabel(rect, "Locker", {1.0f, 0.5f}, {LockerWidth, 60.0f}, {-LockerInset, 0.0f}, 30.0f, "MENU_LOCKED");
    locker.SetColor(mw::SelectedColor);
    button._locker = &locker.GetSceneObject();
    button._lockTip = &UIPopupTip::Create(rect, {0.0f, 0.0f});
    return button;
}

void UISelectionButton::SetItem(std::optional<SelectPopupItem> item)
{
    _item = std::move(item);
    if (!_item) {
        return;
    }
    _titleLabel->SetText(_item->Title);
    _lockTip->SetText(_item->Tip);
    _locker->SetActive(_item->IsLocked);
    const float lockerRoom = _item->IsLocked ? LockerInset + LockerWidth : 0.0f;
    engine::RectTransform& title = *_titleLabel->GetSceneObject().GetComponent<engine::RectTransform>();
    title.SetSizeDelta({Width - lockerRoom, title.GetSizeDelta().y});
    title.SetAnchoredPosition({-lockerRoom / 2.0f, 0.0f});
    GetSceneObject().GetComponent<engine::UiImage>()->SetColor(_item->IsLocked ? mw::LockedColor : mw::ButtonColor);
    _lockTip->HideInstantly();
}

// The selection popup spaces its rows and sizes itself by this value, so a change of button height
// alters both.
float UISelectionButton::Height() const
{
    return Rectangle().GetSizeDelta().y;
}

void UISelectionButton::OnClickInner()
{
    if (!_item) {
        return;
    }
    // The lock is tested first, so a locked item's callback does not run even if it has one.
    if (_item->IsLocked) {
        _lockTip->Show();
    } else if (_item->Callback) {
        // The callback may replace the item (a popup shown again), so it runs from a copy.
        const std::function<void()> callback = _item->Callback;
        callback();
    }
}

void UISelectionButton::PlaySFX()
{
    // Without an item IsItemLocked() is false, so the ordinary sound is used.
    if (IsItemLocked()) {
        PlayRefusedSound();
    } else {
        UIBaseButton::PlaySFX();
    }
}

} // namespace gridhold
