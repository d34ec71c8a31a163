#pragma once

#include "game/input/TouchInputHandler.h"

namespace gridhold {

// The battlefield's input on a desktop: the phone's touch handling (the window's mouse acts as a
// finger, so dragging pans and a click taps), plus the desktop's W, A, S and D pans, Q and E
// zooms, and the mouse wheel. The window plays with it, and so does a replay of a window's game,
// so recorded camera keys move the camera headless as they did on screen.
class DesktopInputHandler final : public TouchInputHandler {
public:
    // World units of view size per wheel step.
    static constexpr float WheelZoomStep = 0.4f;

protected:
    void OnUpdate() override;
};

} // namespace gridhold
