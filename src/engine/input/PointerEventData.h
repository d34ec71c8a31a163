#pragma once

#include "engine/core/Vector.h"
#include "engine/input/InputCodes.h"

namespace gridhold::engine {

// A press or release on an interface element, as the interface hands it to its listeners.
struct PointerEventData {
    // The touch id, or -1 for the mouse.
    int PointerId = -1;
    // Screen pixels, origin at the lower-left corner.
    Vector2 Position;
    MouseButton Button = MouseButton::Left;
};

} // namespace gridhold::engine
