#pragma once

#include "game/input/InputHandler.h"

namespace gridhold {

// The battlefield's input on a desktop, for testing: W, A, S and D pan, E and Q zoom, a left
// click taps.
class MouseInputHandler : public InputHandler {
public:
    // Presses are released by the next click, not when the button reports it.
    void OnPointerUp(const engine::PointerEventData& pointer) override;

protected:
    void OnUpdate() override;
};

} // namespace gridhold
