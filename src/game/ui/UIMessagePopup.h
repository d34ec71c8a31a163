/*
 * Declares a popup whose labels and button are set up by Create and afterwards reached through
 * reference accessors.
 */
#pragma once

#include "game/ui/UIPopup.h"

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

class UIBaseButton;

// A title and a message with a button that closes it.
class UIMessagePopup : public UIPopup {
public:
    static UIMessagePopup& Create(engine::RectTransform& parent);

    // The accessors dereference without a check, so they need a popup made by Create; a freshly
    // added component holds null pointers.
    const engine::UiText& Title() const { return *_titleLabel; }
    const engine::UiText& Message() const { return *_messageLabel; }
    UIBaseButton& CloseButton() const { return *_close; }

protected:
    void ApplyParameters() override;

private:
    engine::UiText* _titleLabel = nullptr;
    engine::UiText* _messageLabel = nullptr;
    UIBaseButton* _close = nullptr;
    engine::Subscription _closeClick;
};

} // namespace gridhold
