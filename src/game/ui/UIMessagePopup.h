#pragma once

#include "game/ui/UITextPopup.h"

namespace gridhold {

class UIBaseButton;

// A title and a message with a button that closes it.
class UIMessagePopup : public UITextPopup {
public:
    static UIMessagePopup& Create(engine::RectTransform& parent);

    const engine::UiText& Message() const { return Body(); }
    UIBaseButton& CloseButton() const { return *_close; }

protected:
    void ApplyParameters() override;

private:
    UIBaseButton* _close = nullptr;
    engine::Subscription _closeClick;
};

} // namespace gridhold
