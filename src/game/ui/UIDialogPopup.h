#pragma once

#include "game/ui/UIPopup.h"

namespace gridhold::engine {
class RectTransform;
class UiText;
}

namespace gridhold {

class UIBaseButton;

// A yes-or-no question. The chosen answer's callback runs before the popup starts to hide.
class UIDialogPopup : public UIPopup {
public:
    // Builds the hidden popup under `parent`.
    static UIDialogPopup& Create(engine::RectTransform& parent);

    void Confirm();
    void Cancel();

    const engine::UiText& Title() const { return *_title; }
    const engine::UiText& Question() const { return *_question; }
    UIBaseButton& YesButton() const { return *_yes; }
    UIBaseButton& NoButton() const { return *_no; }

protected:
    void ApplyParameters() override;

private:
    engine::UiText* _title = nullptr;
    engine::UiText* _question = nullptr;
    UIBaseButton* _yes = nullptr;
    UIBaseButton* _no = nullptr;
    engine::SubscriptionSet _subscriptions;
};

} // namespace gridhold
