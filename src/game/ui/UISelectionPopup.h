#pragma once

#include "game/ui/UIPopup.h"

#include <array>

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

class UISelectionButton;

// A list of up to five choices under a title; the popup grows with the number of choices. It does
// not hide itself on a choice: the choice's callback decides.
class UISelectionPopup : public UIPopup {
public:
    static constexpr std::size_t ButtonCount = 5;
    static constexpr int MinHeight = 200;
    static constexpr int Interval = 10;

    static UISelectionPopup& Create(engine::RectTransform& parent);

    const engine::UiText& Title() const { return *_title; }
    UISelectionButton& Button(std::size_t index) const { return *_buttons.at(index); }

protected:
    void ApplyParameters() override;

private:
    engine::UiText* _title = nullptr;
    std::array<UISelectionButton*, ButtonCount> _buttons {};
};

} // namespace gridhold
