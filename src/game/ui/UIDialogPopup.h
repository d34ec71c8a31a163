#pragma once

#include "game/ui/UITextPopup.h"

namespace gridhold {

class UIBaseButton;

// A yes-or-no question. The chosen answer's callback runs before the popup starts to hide.
class UIDialogPopup : public UITextPopup {
public:
    // Builds the hidden popup under `parent`.
    static UIDialogPopup& Create(engine::RectTransform& parent);

    void Confirm();
    void Cancel();

    const engine::UiText& Question() const { return Body(); }
    UIBaseButton& YesButton() const { return *_yes; }
    UIBaseButton& NoButton() const { return *_no; }

protected:
    void ApplyParameters() override;

private:
    UIBaseButton* _yes = nullptr;
    UIBaseButton* _no = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
