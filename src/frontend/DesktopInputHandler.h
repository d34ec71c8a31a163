#pragma once

#include "game/input/TouchInputHandler.h"

namespace gridhold::frontend {

// The battlefield's input in the desktop window: the phone's touch handling (the mouse acts as a
// finger, so dragging pans and a click taps), plus the desktop's W, A, S and D pans, Q and E
// zooms, and the mouse wheel.
class DesktopInputHandler final : public TouchInputHandler {
public:
    // World units of view size per wheel step.
    static constexpr float WheelZoomStep = 0.4f;

protected:
    void OnUpdate() override;
};

} // namespace gridhold::frontend
