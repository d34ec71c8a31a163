#pragma once

#include "engine/core/Vector.h"
#include "engine/input/InputCodes.h"
#include "engine/input/ScreenMetrics.h"
#include "engine/input/Touch.h"

#include <bitset>
#include <vector>

namespace gridhold::engine {

// Everything the player did during one frame, as data. An input source fills it once per frame.
struct InputState {
    // In the order the fingers went down.
    std::vector<Touch> Touches;

    Vector2 MousePosition;
    std::bitset<MouseButtonCount> MouseHeld;
    // Went down or up during the frame (both may be set by a click shorter than a frame).
    std::bitset<MouseButtonCount> MousePressed;
    std::bitset<MouseButtonCount> MouseReleased;
    // Wheel steps during the frame, positive away from the player.
    float WheelDelta = 0.0f;

    std::bitset<KeyCount> KeysHeld;
    std::bitset<KeyCount> KeysPressed;
    std::bitset<KeyCount> KeysReleased;

    ScreenMetrics Screen;
};

} // namespace gridhold::engine
