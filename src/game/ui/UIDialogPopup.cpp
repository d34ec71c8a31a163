#include "game/ui/UIDialogPopup.h"

#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"

namespace gridhold {

namespace mw = menu_widgets;

UIDialogPopup& UIDialogPopup::Create(engine::RectTransform& parent)
{
    auto& popup = Build<UIDialogPopup>(parent, "DialogPopup", 560.0f, {"Question", {1000.0f, 220.0f}, 40.0f, 44.0f});
    engine::RectTransform& rect = popup.Rectangle();
    popup._yes = &mw::AddButton<UIBaseButton>(rect, "Yes", {0.5f, 0.0f}, {320.0f, mw::ButtonHeight}, {-200.0f, 100.0f}, "MENU_YES");
    popup._no = &mw::AddButton<UIBaseButton>(rect, "No", {0.5f, 0.0f}, {320.0f, mw::ButtonHeight}, {200.0f, 100.0f}, "MENU_NO");
    popup._subscriptions += popup._yes->OnClickEvent.Subscribe([&popup] { popup.Confirm(); });
    popup._subscriptions += popup._no->OnClickEvent.Subscribe([&popup] { popup.Cancel(); });
    return popup;
}

void UIDialogPopup::ApplyParameters()
{
    if (const auto* parameters = dynamic_cast<const DialogParameters*>(Parameters())) {
        ShowTexts(parameters->Title, parameters->Question);
    }
}

// The Yes button and a direct call take this same path. A callback is optional: without one, the
// answer just hides the popup.
void UIDialogPopup::Confirm()
{
    if (const auto* parameters = dynamic_cast<const DialogParameters*>(Parameters()); parameters != nullptr && parameters->YesCallback) {
        parameters->YesCallback();
    }
    Hide();
}

void UIDialogPopup::Cancel()
{
    if (const auto* parameters = dynamic_cast<const DialogParameters*>(Parameters()); parameters != nullptr && parameters->NoCallback) {
        parameters->NoCallback();
    }
    Hide();
}

} // namespace gridhold
