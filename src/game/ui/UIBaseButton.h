#pragma once

#include "engine/core/Event.h"
#include "game/ui/UIElement.h"

#include <string>

namespace gridhold {

// The button every menu uses: a click plays the click sound and runs the button's action, unless
// the button is locked, a scene is loading (then only the sound plays) or the input router holds
// the button's action back while a tutorial runs (then nothing happens). The object's UiButton
// reports the clicks; one is added when the object has none.
class UIBaseButton : public UIElement {
public:
    // Raised on every accepted click, before the button's own action.
    engine::Event<> OnClickEvent;

    bool IsLocked = false;
    bool PlaySoundOnClick = true;

    // The id the input router sees; with `respectGate` a refused id makes the click do nothing.
    void SetActionId(std::string actionId, bool respectGate);
    const std::string& ActionId() const { return _actionId; }

    // A click as the button component reports it.
    void OnPointerClick();

protected:
    void OnCreate() override;
    // The button's own action.
    virtual void OnClickInner() {}
    virtual void PlaySFX();
    void Lock() { IsLocked = true; }
    void Unlock() { IsLocked = false; }

private:
    engine::Subscription _click;
    std::string _actionId;
    bool _respectInputRouterGate = false;
};

} // namespace gridhold
