#include "game/ui/UIMessagePopup.h"

#include "game/ui/MenuWidgets.h"
#include "game/ui/UIBaseButton.h"

namespace gridhold {

namespace mw = menu_widgets;

UIMessagePopup& UIMessagePopup::Create(engine::RectTransform& parent)
{
    auto& popup = Build<UIMessagePopup>(parent, "MessagePopup", 600.0f, {"Message", {1000.0f, 260.0f}, 30.0f, 42.0f});
    popup._close = &mw::AddButton<UIBaseButton>(popup.Rectangle(), "Close", {0.5f, 0.0f}, {320.0f, mw::ButtonHeight}, {0.0f, 100.0f}, "MENU_OK");
    popup._closeClick = popup._close->OnClickEvent.Subscribe([&popup] { popup.Hide(); });
    return popup;
}

void UIMessagePopup::ApplyParameters()
{
    if (const auto* parameters = dynamic_cast<const MessagePopupParameters*>(Parameters())) {
        ShowTexts(parameters->Title, parameters->Message);
    }
}

} // namespace gridhold
