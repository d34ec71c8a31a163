/*
 * Builds two labels and a closing button once, then refills the same labels from the parameter
 * record at each showing; sliding, locking and hiding come from UIPopup.
 */
#include "game/ui/UIMessagePopup.h"

#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"

namespace gridhold {

namespace mw = menu_widgets;

UIMessagePopup& UIMessagePopup::Create(engine::RectTransform& parent)
{
    engine::RectTransform& rect = mw::AddPanel(parent, "MessagePopup", {0.5f, 0.5f}, {1100.0f, 600.0f}, {}, mw::PanelColor);
    auto& popup = rect.GetSceneObject().AddComponent<UIMessagePopup>();
    popup._titleLabel = &mw::AddLabel(rect, "Title", {0.5f, 1.0f}, {1000.0f, 100.0f}, {0.0f, -80.0f}, 60.0f);
    popup._messageLabel = &mw::AddLabel(rect, "Message", {0.5f, 0.5f}, {1000.0f, 260.0f}, {0.0f, 30.0f}, 42.0f);
    popup._close = &mw::AddButton<UIBaseButton>(rect, "Close", {0.5f, 0.0f}, {320.0f, mw::ButtonHeight}, {0.0f, 100.0f}, "MENU_OK");
    // The press goes through Hide(), so one made while the popup is still sliding in has no
    // effect.
    popup._closeClick = popup._close->OnClickEvent.Subscribe([&popup] { popup.Hide(); });
    return popup;
}

void UIMessagePopup::ApplyParameters()
{
    // With no record, or one of another kind, the cast gives null and the previous texts stay.
    if (const auto* parameters = dynamic_cast<const MessagePopupParameters*>(Parameters())) {
        _titleLabel->SetText(parameters->Title);
        _messageLabel->SetText(parameters->Message);
    }
}

} // namespace gridhold
