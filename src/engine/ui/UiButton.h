#pragma once

#include "engine/core/Event.h"
#include "engine/ui/UiPointerHandler.h"

namespace gridhold::engine {

// A clickable element. While not interactable it takes no clicks, yet still keeps the pointers
// that land on it away from what lies beneath.
class UiButton : public UiPointerHandler {
public:
    // A press went down on the button, and came up again (wherever the pointer was by then).
    Event<const PointerEventData&> Pressed;
    Event<const PointerEventData&> Released;
    // A press that went down and came up on the button.
    Event<> Clicked;

    bool IsInteractable() const override { return _interactable; }
    // A button made non-interactable while pressed hears no release: it is no longer pressed.
    void SetInteractable(bool interactable)
    {
        _interactable = interactable;
        if (!interactable) {
            _pressCount = 0;
        }
    }
    const char* InspectorKind() const override { return "Button"; }
    // A pointer is down on the button.
    bool IsPressed() const { return _pressCount > 0; }

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnPointerUp(const PointerEventData& pointer) override;
    void OnPointerClick(const PointerEventData& pointer) override;

protected:
    void OnDisable() override { _pressCount = 0; }

private:
    bool _interactable = true;
    int _pressCount = 0;
};

} // namespace gridhold::engine
