#include "game/ui/UISelectionPopup.h"

#include "engine/core/Log.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/UISelectionButton.h"

namespace gridhold {

namespace mw = menu_widgets;

namespace {
// The title's band above the first choice, and the title's box in it: a margin above, a gap below.
constexpr float TitleBand = 150.0f;
constexpr engine::Vector2 TitleSize {900.0f, 90.0f};
constexpr float TitleTop = 40.0f;
} // namespace

UISelectionPopup& UISelectionPopup::Create(engine::RectTransform& parent)
{
    engine::RectTransform& rect = mw::AddPanel(parent, "SelectionPopup", {0.5f, 0.5f}, {1000.0f, MinHeight}, {}, mw::PanelColor);
    auto& popup = rect.GetSceneObject().AddComponent<UISelectionPopup>();
    popup._title = &mw::AddLabel(rect, "Title", {0.5f, 1.0f}, TitleSize, {0.0f, -TitleTop}, 56.0f);
    for (std::size_t index = 0; index < ButtonCount; ++index) {
        UISelectionButton& button = UISelectionButton::Create(rect, static_cast<int>(index));
        const float step = button.Height() + static_cast<float>(Interval);
        button.Rectangle().SetAnchoredPosition({0.0f, -TitleBand - step * static_cast<float>(index)});
        popup._buttons[index] = &button;
    }
    rect.GetSceneObject().SetActive(false);
    return popup;
}

void UISelectionPopup::ApplyParameters()
{
    const auto* parameters = dynamic_cast<const SelectionPopupParameters*>(Parameters());
    if (parameters == nullptr) {
        return;
    }
    _title->SetText(parameters->Title);
    // Clearing all of them first leaves no item, and so no callback, from an earlier showing in a
    // button that a shorter list does not reach.
    for (UISelectionButton* button : _buttons) {
        button->Reset();
    }
    // A list that is too long is reported but still shown in part: of seven items the first five
    // get a button.
    if (parameters->Items.size() > _buttons.size()) {
        engine::Log::Error("Maximum selection items count is 5! Check parameters!");
    }
    int shown = 0;
    for (std::size_t index = 0; index < _buttons.size(); ++index) {
        const bool used = index < parameters->Items.size();
        _buttons[index]->GetSceneObject().SetActive(used);
        if (used) {
            _buttons[index]->SetItem(parameters->Items[index]);
            ++shown;
        }
    }
    const float step = _buttons.front()->Height() + static_cast<float>(Interval);
    engine::RectTransform& rect = Rectangle();
    // MinHeight - Interval is 190, so with a step of 110 three choices give 330 + 190 = 520, and
    // an empty list gives 190.
    rect.SetSizeDelta({rect.GetSizeDelta().x, step * static_cast<float>(shown) + static_cast<float>(MinHeight - Interval)});
}

} // namespace gridhold
