#include "game/ui/UITextPopup.h"

#include "game/ui/MenuWidgets.h"

namespace gridhold {

namespace mw = menu_widgets;

namespace {

constexpr float Width = 1100.0f;
constexpr float TextWidth = 1000.0f;

} // namespace

engine::RectTransform& UITextPopup::AddPanel(engine::RectTransform& parent, const std::string& name, float height)
{
    return mw::AddPanel(parent, name, {0.5f, 0.5f}, {Width, height}, {}, mw::PanelColor);
}

void UITextPopup::AddTexts(engine::RectTransform& panel, const BodyLayout& body)
{
    _title = &mw::AddLabel(panel, "Title", {0.5f, 1.0f}, {TextWidth, 100.0f}, {0.0f, -80.0f}, 60.0f);
    _body = &mw::AddLabel(panel, body.Name, {0.5f, 0.5f}, body.Size, {0.0f, body.Y}, body.FontSize);
}

void UITextPopup::ShowTexts(const std::string& title, const std::string& body)
{
    _title->SetText(title);
    _body->SetText(body);
}

} // namespace gridhold
